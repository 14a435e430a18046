// Reads arbitrary bytes as an archive, in an item order that the bytes themselves choose,
// and checks that the items read, written again, give back the bytes they came from.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/baseclass/VqArchiveBase.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// Reads one item of the kind `op` chooses and writes it again into `copy`.
bool CopyOneItem(const CVqArchiveBase& archive, int op, CVqArchiveBase& copy) {
    switch (op & 3) {
        case 0: {
            int value = 0;
            return archive.ReadInt(value) && copy.WriteInt(value);
        }
        case 1: {
            double value = 0;
            return archive.ReadDouble(value) && copy.WriteDouble(value);
        }
        case 2: {
            long value = 0;
            return archive.ReadLong(value) && copy.WriteLong(value);
        }
        default: {
            long length = 0;
            if (!archive.ReadLong(length) || !copy.WriteLong(length)) return false;
            // The buffer is only as large as the archive allows: a read that claims more
            // must fail before it writes anything, or AddressSanitizer reports it.
            const long room = archive.GetDataLen() + 1;
            std::vector<unsigned char> buffer(
                static_cast<size_t>(length < 0 ? 0 : (length < room ? length : room)));
            return archive.ReadBytes(buffer.data(), length) &&
                   copy.WriteBytes(buffer.data(), length);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CVqArchiveBase archive(data, static_cast<long>(size));
    CVqArchiveBase copy;
    for (;;) {
        int op = 0;
        if (!archive.ReadInt(op) || !copy.WriteInt(op)) break;
        if (!CopyOneItem(archive, op, copy)) break;
    }
    Check(archive.GetStatus() != CVqArchiveBase::Status::kOk);
    Check(!archive.GetErrorMessage().IsEmpty());
    Check(copy.GetStatus() == CVqArchiveBase::Status::kOk);
    // Everything read whole was copied: the copy is a prefix of the input.
    Check(copy.GetDataLen() <= static_cast<long>(size));
    Check(copy.GetDataLen() == 0 || std::memcmp(copy.GetData(), data, copy.GetDataLen()) == 0);

    archive.SeekToStart();
    Check(archive.GetStatus() == CVqArchiveBase::Status::kOk);
    Check(archive.GetRemainingLen() == static_cast<long>(size));
    return 0;
}
