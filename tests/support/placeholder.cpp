// keeps the support library non-empty until its helpers arrive
