/*
 * Wraps a std::vector behind int indexes. GetAt, ElementAt, SetAt and operator[] pass their index
 * through Checked, while SetSize, Add, Append and InsertAt call Reserve first, so that the growth
 * rule here sets the capacity. Any of those four may move the elements, after which earlier
 * references, iterators and GetData pointers no longer hold.
 */
#pragma once
// The framework's growable array. Elements are copied with their copy constructor and
// assignment. SetSize's growth step is honoured as the least step; above it the
// capacity grows geometrically so that appends stay amortised constant.

#include <algorithm>
#include <vector>

#include "host/mfc/CObject.h"
#include "host/mfc/IndexError.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
  public:
    CArray() = default;
    CArray(const CArray& other) : CObject(), m_items(other.m_items), m_growBy(other.m_growBy) {}
    CArray& operator=(const CArray& other) {
        // Takes the elements only; this array keeps its own growth step, whereas the copy
        // constructor takes over the other's.
        m_items = other.m_items;
        return *this;
    }

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }

    void SetSize(int newSize, int growBy = -1) {
        // Stored before Reserve runs, so the new step already applies to this call. The default of
        // -1 leaves the step as it was.
        if (growBy >= 0) m_growBy = growBy;
        if (newSize < 0) newSize = 0;
        Reserve(static_cast<size_t>(newSize));
        m_items.resize(static_cast<size_t>(newSize));
    }

    const TYPE& GetAt(int index) const { return m_items[Checked(index)]; }
    TYPE& GetAt(int index) { return m_items[Checked(index)]; }
    TYPE& ElementAt(int index) { return m_items[Checked(index)]; }
    const TYPE& ElementAt(int index) const { return m_items[Checked(index)]; }
    void SetAt(int index, ARG_TYPE item) { m_items[Checked(index)] = item; }
    TYPE& operator[](int index) { return m_items[Checked(index)]; }
    const TYPE& operator[](int index) const { return m_items[Checked(index)]; }
    const TYPE* GetData() const { return m_items.data(); }
    TYPE* GetData() { return m_items.data(); }

    int Add(ARG_TYPE item) {
        const TYPE copy(item);  // `item` may refer into this array
        // May reallocate, which would leave a reference into the old storage dangling; hence the
        // copy above.
        Reserve(m_items.size() + 1);
        m_items.push_back(copy);
        return GetSize() - 1;
    }
    int Append(const CArray& other) {
        // Inserting a vector's own range into itself is not allowed, so the array is appended from
        // a temporary copy.
        if (&other == this) return Append(CArray(other));
        const int first = GetSize();
        Reserve(m_items.size() + other.m_items.size());
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    void Copy(const CArray& other) {
        if (&other != this) m_items = other.m_items;
    }
    void SetAtGrow(int index, ARG_TYPE item) {
        if (index < 0) vqmfc::ThrowIndexError("CArray", index, GetSize());
        if (index >= GetSize()) SetSize(index + 1);
        m_items[static_cast<size_t>(index)] = item;
    }
    // Inserts `count` copies before `index`; an index at or past the end appends.
    void InsertAt(int index, ARG_TYPE item, int count = 1) {
        if (index < 0) vqmfc::ThrowIndexError("CArray", index, GetSize());
        if (count <= 0) return;
        const TYPE copy(item);  // `item` may refer into this array
        // Fills the gap with value-initialised elements: inserting at 5 into an array of 2 gives a
        // size of 6, with 2 to 4 filled in.
        if (index > GetSize()) SetSize(index);
        Reserve(m_items.size() + static_cast<size_t>(count));
        m_items.insert(m_items.begin() + index, static_cast<size_t>(count), copy);
    }
    void RemoveAt(int index, int count = 1) {
        // The index reported is the last one asked for: removing 3 from index 4 of a 5-element
        // array reports 6. A count of 0 is accepted.
        if (index < 0 || count < 0 || index + count > GetSize())
            vqmfc::ThrowIndexError("CArray", index + std::max(count, 0) - 1, GetSize());
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }
    // Destroys the elements but keeps the capacity for reuse.
    void RemoveAll() { m_items.clear(); }
    void FreeExtra() { m_items.shrink_to_fit(); }

    typename std::vector<TYPE>::iterator begin() { return m_items.begin(); }
    typename std::vector<TYPE>::iterator end() { return m_items.end(); }
    typename std::vector<TYPE>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<TYPE>::const_iterator end() const { return m_items.end(); }

  private:
    size_t Checked(int index) const {
        if (index < 0 || index >= GetSize()) vqmfc::ThrowIndexError("CArray", index, GetSize());
        return static_cast<size_t>(index);
    }
    void Reserve(size_t wanted) {
        if (wanted <= m_items.capacity()) return;
        // The capacity at least doubles: single adds to an empty array ask for 4, then 8, then 16.
        // With a step of 100, a full array of 16 asks for 116.
        const size_t step =
            std::max<size_t>(m_growBy > 0 ? static_cast<size_t>(m_growBy) : 4, m_items.capacity());
        m_items.reserve(std::max(wanted, m_items.capacity() + step));
    }

    std::vector<TYPE> m_items;
    int m_growBy = 0;
};
