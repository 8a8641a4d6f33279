// The weight files compiled into the program (the build writes their bytes out from weights/).
#pragma once

#include <cstddef>

namespace Analysis {

struct TEmbeddedFile {
    const char* Name;
    const unsigned char* Bytes;
    size_t Size;
};

extern const TEmbeddedFile BuiltInWeightFiles[];
extern const size_t BuiltInWeightFileCount;

}  // namespace Analysis
