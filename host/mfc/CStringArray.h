#pragma once
// Framework lists of strings and of unsigned integers.

#include "host/mfc/CArray.h"
#include "host/mfc/CString.h"

class CStringArray : public CArray<CString, const CString&> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
