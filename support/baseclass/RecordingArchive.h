#pragma once
// CVqRecordingArchive: a memory archive that also records every item it was given, with
// its kind and value, so that a test can check a written format item by item.

#include <ostream>
#include <vector>

#include "support/baseclass/VqArchiveBase.h"

struct CVqArchiveItem {
    enum class Kind { kInt, kDouble, kLong, kBytes };

    static CVqArchiveItem Int(int value);
    static CVqArchiveItem Double(double value);
    static CVqArchiveItem Long(long value);
    static CVqArchiveItem Bytes(std::vector<unsigned char> bytes);

    Kind kind = Kind::kInt;
    long integer = 0;   // int and long items
    double real = 0.0;  // double items
    std::vector<unsigned char> bytes;

    friend bool operator==(const CVqArchiveItem& a, const CVqArchiveItem& b);
    friend bool operator!=(const CVqArchiveItem& a, const CVqArchiveItem& b) { return !(a == b); }
    friend std::ostream& operator<<(std::ostream& out, const CVqArchiveItem& item);
};

class CVqRecordingArchive : public CVqArchiveBase {
  public:
    int WriteInt(int value) override;
    int WriteDouble(double value) override;
    int WriteLong(long value) override;
    int WriteBytes(const void* bytes, long length) override;

    // The items written, in order; a refused write is not recorded.
    const std::vector<CVqArchiveItem>& GetItems() const { return m_items; }

  private:
    int Record(int written, CVqArchiveItem item);

    std::vector<CVqArchiveItem> m_items;
};
