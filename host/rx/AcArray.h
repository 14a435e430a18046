/*
 * Wraps a std::vector with int indexes, checked access and its own growth policy. Element access
 * goes through checked(), which throws before the vector is touched, while append, insertAt and
 * setLogicalLength call grow() first so that it decides the new capacity. Mutators return the
 * array for chaining, except the single-value append, which returns the new index, and remove,
 * which tells whether it found the value. Pointers, references and iterators into the array become
 * invalid when it reallocates.
 */
#pragma once
// The host's growable array. Indexes from 0. The growth step (8 unless given) is the
// least step by which capacity grows; above it capacity grows geometrically, so appends
// stay amortised constant. An index outside the array raises std::out_of_range.

#include <algorithm>
#include <vector>

#include "host/mfc/IndexError.h"

template <class T>
class AcArray {
  public:
    // A growth step below 1 is raised to 1. The initial capacity reserves room only; the length
    // starts at 0.
    explicit AcArray(int initialCapacity = 0, int growLength = 8)
        : m_growLength(std::max(growLength, 1)) {
        if (initialCapacity > 0) m_items.reserve(static_cast<size_t>(initialCapacity));
    }

    int length() const { return static_cast<int>(m_items.size()); }
    int logicalLength() const { return length(); }
    int physicalLength() const { return static_cast<int>(m_items.capacity()); }
    int growLength() const { return m_growLength; }
    AcArray& setGrowLength(int n) {
        m_growLength = std::max(n, 1);
        return *this;
    }
    bool isEmpty() const { return m_items.empty(); }

    T& at(int i) { return m_items[checked(i)]; }
    const T& at(int i) const { return m_items[checked(i)]; }
    T& operator[](int i) { return m_items[checked(i)]; }
    const T& operator[](int i) const { return m_items[checked(i)]; }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    // On an empty array this asks for index -1, so it throws like any other bad index.
    T& last() { return at(length() - 1); }
    const T& last() const { return at(length() - 1); }
    AcArray& setAt(int i, const T& value) {
        m_items[checked(i)] = value;
        return *this;
    }
    const T* asArrayPtr() const { return m_items.data(); }
    T* asArrayPtr() { return m_items.data(); }

    int append(const T& value) {
        // grow() may reallocate and leave `value` dangling, so the copy must be taken first.
        const T copy(value);  // `value` may refer into this array
        grow(m_items.size() + 1);
        m_items.push_back(copy);
        return length() - 1;
    }
    AcArray& append(const AcArray& other) {
        // A vector must not insert a range of its own elements, so appending an array to itself
        // goes through a temporary copy, whose address differs and ends the recursion.
        if (&other == this) return append(AcArray(other));
        grow(m_items.size() + other.m_items.size());
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return *this;
    }
    // Inserts before index i; i == length() appends.
    AcArray& insertAt(int i, const T& value) {
        // checked() is not used because i == length() is valid here.
        if (i < 0 || i > length()) vqmfc::ThrowIndexError("AcArray", i, length());
        const T copy(value);  // `value` may refer into this array
        grow(m_items.size() + 1);
        m_items.insert(m_items.begin() + i, copy);
        return *this;
    }
    AcArray& removeAt(int i) {
        m_items.erase(m_items.begin() + static_cast<long>(checked(i)));
        return *this;
    }
    // Both ends are included: removeSubArray(1, 3) removes three elements. Both indexes must be
    // valid even when endIndex is below startIndex, in which case nothing is removed.
    AcArray& removeSubArray(int startIndex, int endIndex) {
        checked(startIndex);
        checked(endIndex);
        if (endIndex >= startIndex)
            m_items.erase(m_items.begin() + startIndex, m_items.begin() + endIndex + 1);
        return *this;
    }
    // Removes only the first match at or after `start`; later equal elements stay.
    bool remove(const T& value, int start = 0) {
        int index = 0;
        if (!find(value, index, start)) return false;
        removeAt(index);
        return true;
    }
    AcArray& removeFirst() { return removeAt(0); }
    AcArray& removeLast() { return removeAt(length() - 1); }
    AcArray& removeAll() {
        m_items.clear();
        return *this;
    }
    // Shortens or lengthens (with default values); capacity is kept.
    AcArray& setLogicalLength(int n) {
        n = std::max(n, 0);
        grow(static_cast<size_t>(n));
        m_items.resize(static_cast<size_t>(n));
        return *this;
    }
    AcArray& setPhysicalLength(int n) {
        // Capacity is only raised; a smaller n changes nothing.
        if (n > physicalLength()) m_items.reserve(static_cast<size_t>(n));
        return *this;
    }
    AcArray& reverse() {
        std::reverse(m_items.begin(), m_items.end());
        return *this;
    }
    AcArray& swap(int i, int j) {
        std::swap(m_items[checked(i)], m_items[checked(j)]);
        return *this;
    }

    // First occurrence at or after `start`.
    bool find(const T& value, int& foundAt, int start = 0) const {
        // A negative start searches from 0, and one past the end finds nothing. foundAt is written
        // only on success.
        for (int i = std::max(start, 0); i < length(); ++i) {
            if (m_items[static_cast<size_t>(i)] == value) {
                foundAt = i;
                return true;
            }
        }
        return false;
    }
    bool contains(const T& value, int start = 0) const {
        int unused = 0;
        return find(value, unused, start);
    }

    // Compares length and elements in order; capacity and growth step play no part.
    bool operator==(const AcArray& other) const { return m_items == other.m_items; }
    bool operator!=(const AcArray& other) const { return !(*this == other); }

    typename std::vector<T>::iterator begin() { return m_items.begin(); }
    typename std::vector<T>::iterator end() { return m_items.end(); }
    typename std::vector<T>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_items.end(); }

  private:
    size_t checked(int i) const {
        if (i < 0 || i >= length()) vqmfc::ThrowIndexError("AcArray", i, length());
        return static_cast<size_t>(i);
    }
    void grow(size_t wanted) {
        if (wanted <= m_items.capacity()) return;
        // The step is the larger of the growth length and the current capacity, so the capacity at
        // least doubles. With a step of 8, single appends ask for 8, 16, then 32; a request for
        // 100 at capacity 16 reserves 100, since that exceeds 32.
        const size_t step = std::max(static_cast<size_t>(m_growLength), m_items.capacity());
        m_items.reserve(std::max(wanted, m_items.capacity() + step));
    }

    std::vector<T> m_items;
    int m_growLength;
};
