#pragma once
// A framework array of pointers that owns what it points to: the parts of a shape
// description, handed out as the array of pointers that readers of a shape expect.

#include <memory>

#include "host/mfc/CArray.h"

template <class T>
class CVQOwningArray {
  public:
    CVQOwningArray() = default;
    CVQOwningArray(const CVQOwningArray&) = delete;
    CVQOwningArray& operator=(const CVQOwningArray&) = delete;
    ~CVQOwningArray() {
        for (T* item : m_items) delete item;
    }

    void Add(std::unique_ptr<T> item) {
        m_items.Add(item.get());
        item.release();
    }
    const CArray<T*>* Items() const { return &m_items; }
    int GetSize() const { return m_items.GetSize(); }

  private:
    CArray<T*> m_items;
};
