// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

// The libFuzzer entry of one target: FUZZ_BODY names the target's body.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = qv::fuzz::FUZZ_BODY(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
