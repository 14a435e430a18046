#pragma once
// A result-buffer list owned by a scope, freed with acutRelRb.

#include <memory>

#include "host/db/core/resbuf.h"

namespace vqarx {

struct ResBufListDeleter {
    void operator()(resbuf* list) const {
        if (list != nullptr) acutRelRb(list);
    }
};
using ResBufList = std::unique_ptr<resbuf, ResBufListDeleter>;

}  // namespace vqarx
