// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cmath>
#include <cstddef>
#include <string_view>

namespace qv::fuzz {

// Reads the input's bytes in order; 0 once they run out.
class ByteReader {
public:
    explicit ByteReader(std::string_view input) : input_(input) {}
    bool AtEnd() const { return position_ >= input_.size(); }
    unsigned Byte() { return AtEnd() ? 0u : static_cast<unsigned char>(input_[position_++]); }
    // A fraction in [0, 1] from two bytes.
    double Fraction() {
        const unsigned high = Byte();
        return (high * 256u + Byte()) / 65535.0;
    }
    // A value in (-10^e, 10^e), e from -100 to 155: two bytes of the
    // mantissa, one of the scale.
    double Scaled() {
        const double mantissa = 2.0 * Fraction() - 1.0;
        return mantissa * std::pow(10.0, static_cast<double>(Byte()) - 100.0);
    }
    // 10^e, e from -300 to 300.
    double Magnitude() { return std::pow(10.0, -300.0 + 600.0 * Fraction()); }

private:
    std::string_view input_;
    std::size_t position_ = 0;
};

}  // namespace qv::fuzz
