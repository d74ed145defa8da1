/*
 * Empty versions of all four openers: each call does nothing.
 */
#include "clients/clientdialogs.h"

void openClientSearch(QWidget*) {}
void openPendingIssues(QWidget*) {}
void openClientExport(QWidget*) {}
void openClientCardPrint(QWidget*) {}
