#pragma once

// The version of the Wine this Windows program runs under; null natively and on real Windows.
const char* WineVersion();

// Whether this Windows program runs under Wine (false natively and on real Windows).
bool RunsUnderWine();
