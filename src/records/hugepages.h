#pragma once
// Memory in huge pages for the large arrays a read fills. New memory costs more here than the rest
// of a read, and one huge page is one fault where small pages would be 512; only what is written
// is ever touched.
#include <cstddef>

namespace records {

// At least `bytes` of memory aligned to a huge page, asked for in huge pages (std::bad_alloc when
// there is no memory). Freed with freeHuge and the same size.
void* allocateHuge(std::size_t bytes);
void freeHuge(void* block, std::size_t bytes);

}  // namespace records
