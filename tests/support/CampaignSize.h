#pragma once
// The size of a random campaign: kept to a few seconds under the sanitizers in the ordinary
// run, and made larger by hand with the environment variable VQ_CAMPAIGN_SCALE (a whole
// number, 1 when unset or unreadable).

#include <cstdlib>

namespace vqtest {

inline int CampaignSize(int ordinary) {
    const char* text = std::getenv("VQ_CAMPAIGN_SCALE");
    const long scale = text != nullptr ? std::strtol(text, nullptr, 10) : 1;
    return scale > 1 ? ordinary * static_cast<int>(scale) : ordinary;
}

}  // namespace vqtest
