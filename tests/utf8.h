// UTF-16 text as UTF-8, for captions the tests set as Unicode (as VLC
// sets its caption) and for readable failure messages.
#pragma once

#include "common/utf8.h"
