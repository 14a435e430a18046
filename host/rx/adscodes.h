#pragma once
// Result codes of the host's editor and utility functions.

enum {
    RTNONE = 5000,    // nothing given (Enter)
    RTREJ = -5003,    // request rejected
    RTNORM = 5100,    // normal
    RTERROR = -5001,  // error
    RTCAN = -5002,    // cancelled (Esc)
    RTFAIL = -5004,   // failure
    RTKWORD = -5005,  // a keyword or arbitrary text was typed
    RTINPUTTRUNCATED = -5008,
};
