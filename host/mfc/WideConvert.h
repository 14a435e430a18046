#pragma once
// The framework's wide number conversions: the longest decimal prefix, 0 when there is none.

int _wtoi(const wchar_t* text);
double _wtof(const wchar_t* text);
long long _wtoi64(const wchar_t* text);
