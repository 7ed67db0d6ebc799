#pragma once

// A file on which every write fails with "disk full": /dev/full on Linux, reached as
// Z:\dev\full by a Windows program under Wine. Null on real Windows, which has no such file.
const char* FullDevice();
