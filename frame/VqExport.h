#pragma once
// Marks the module's exported API. The module is built with hidden visibility, so only
// what carries this mark is seen by the host and by sibling modules.

#define VQ_EXPORT __attribute__((visibility("default")))
