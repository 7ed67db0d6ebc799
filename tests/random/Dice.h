#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>

namespace random_use {

// mt19937's output is fixed by the language, and modulo keeps the choices the same with
// every standard library, so a seed means the same run everywhere.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_gen(seed) {}
    int Below(size_t n) { return static_cast<int>(m_gen() % static_cast<uint32_t>(n)); }
    bool Percent(int p) { return Below(100) < p; }
    template <class T> T Pick(std::initializer_list<T> choices) {
        return *(choices.begin() + Below(choices.size()));
    }

private:
    std::mt19937 m_gen;
};

} // namespace random_use
