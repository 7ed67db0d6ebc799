#pragma once

#include <cstddef>

// The rows of a table defined in a source file of its own (commands, options, palette forms,
// header styles), to walk through or index.
template <class Row> class Table {
public:
    template <std::size_t N> constexpr Table(const Row (&rows)[N]) : m_rows(rows), m_size(N) {}

    constexpr const Row* begin() const { return m_rows; }
    constexpr const Row* end() const { return m_rows + m_size; }
    constexpr std::size_t size() const { return m_size; }
    constexpr const Row& operator[](std::size_t i) const { return m_rows[i]; }

    // The first row whose field equals key, or null.
    template <class Field, class Key> const Row* Find(Field Row::*field, const Key& key) const {
        for (const Row& row : *this)
            if (row.*field == key)
                return &row;
        return nullptr;
    }

private:
    const Row* m_rows;
    std::size_t m_size;
};
