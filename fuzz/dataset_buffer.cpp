// Feeds bytes to Buffer2DataSet. When the first byte is odd the rest is wrapped in a
// header with a correct length and checksum, so that the payload parser is reached too.
// An accepted buffer must convert back and load again to the same content.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/dataset/Crc32.h"
#include "support/dataset/VQ_StorageDataSet.h"

namespace {

std::vector<unsigned char> WrapPayload(const uint8_t* payload, size_t size) {
    std::vector<unsigned char> out = {'V', 'Q', 'D', 'S'};
    const auto put = [&out](uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    put(CVQ_StorageDataSet::kFormatVersion, 2);
    put(0, 2);
    put(size, 4);
    put(vqdataset::Crc32(payload, size, vqdataset::Crc32(out.data(), out.size())), 4);
    out.insert(out.end(), payload, payload + size);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    if (size > 0 && (data[0] & 1)) bytes = WrapPayload(data + 1, size - 1);

    NDataModelDataSet loaded;
    CVQ_StorageDataSet storage(&loaded);
    if (!storage.Buffer2DataSet(bytes.data(), static_cast<long>(bytes.size()), 0)) {
        if (storage.GetStatusText().IsEmpty()) std::abort();
        return 0;
    }
    unsigned char* again = nullptr;
    long againSize = 0;
    if (!CVQ_StorageDataSet(&loaded).DataSet2Buffer(again, againSize)) std::abort();
    NDataModelDataSet reloaded;
    const bool ok = CVQ_StorageDataSet(&reloaded).Buffer2DataSet(again, againSize, 0);
    CVQ_StorageDataSet::FreeBuffer(again);
    if (!ok || !reloaded.HasSameContent(loaded)) std::abort();
    return 0;
}
