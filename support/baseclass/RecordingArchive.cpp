#include "support/baseclass/RecordingArchive.h"

#include <utility>

CVqArchiveItem CVqArchiveItem::Int(int value) {
    CVqArchiveItem item;
    item.kind = Kind::kInt;
    item.integer = value;
    return item;
}

CVqArchiveItem CVqArchiveItem::Double(double value) {
    CVqArchiveItem item;
    item.kind = Kind::kDouble;
    item.real = value;
    return item;
}

CVqArchiveItem CVqArchiveItem::Long(long value) {
    CVqArchiveItem item;
    item.kind = Kind::kLong;
    item.integer = value;
    return item;
}

CVqArchiveItem CVqArchiveItem::Bytes(std::vector<unsigned char> bytes) {
    CVqArchiveItem item;
    item.kind = Kind::kBytes;
    item.bytes = std::move(bytes);
    return item;
}

bool operator==(const CVqArchiveItem& a, const CVqArchiveItem& b) {
    return a.kind == b.kind && a.integer == b.integer && a.real == b.real && a.bytes == b.bytes;
}

std::ostream& operator<<(std::ostream& out, const CVqArchiveItem& item) {
    switch (item.kind) {
        case CVqArchiveItem::Kind::kInt:
            return out << "int " << item.integer;
        case CVqArchiveItem::Kind::kLong:
            return out << "long " << item.integer;
        case CVqArchiveItem::Kind::kDouble:
            return out << "double " << item.real;
        case CVqArchiveItem::Kind::kBytes:
            return out << "bytes (" << item.bytes.size() << ")";
    }
    return out;
}

int CVqRecordingArchive::WriteInt(int value) {
    return Record(CVqArchiveBase::WriteInt(value), CVqArchiveItem::Int(value));
}

int CVqRecordingArchive::WriteDouble(double value) {
    return Record(CVqArchiveBase::WriteDouble(value), CVqArchiveItem::Double(value));
}

int CVqRecordingArchive::WriteLong(long value) {
    return Record(CVqArchiveBase::WriteLong(value), CVqArchiveItem::Long(value));
}

int CVqRecordingArchive::WriteBytes(const void* bytes, long length) {
    const int written = CVqArchiveBase::WriteBytes(bytes, length);
    if (!written) return 0;
    const auto* first = static_cast<const unsigned char*>(bytes);
    return Record(written,
                  CVqArchiveItem::Bytes(std::vector<unsigned char>(first, first + length)));
}

int CVqRecordingArchive::Record(int written, CVqArchiveItem item) {
    if (written) m_items.push_back(std::move(item));
    return written;
}
