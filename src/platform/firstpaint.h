#pragma once
// For the start-up benchmark, which times processes to their first painted window: with the
// environment variable CORVALIS_FIRST_PAINT set, the process prints "painted" once its first window
// has been painted and ends there. Without the variable it does nothing.
namespace firstpaint {
void exitAfterFirstPaintWhenAsked();
}
