#pragma once
// Basic Windows and framework types that the module's signatures use.

#include <cstdint>

typedef int BOOL;
typedef uint32_t DWORD;
typedef uint32_t UINT;
typedef void* LPVOID;
typedef void* HINSTANCE;
typedef void* HMODULE;
typedef const wchar_t* LPCTSTR;
typedef wchar_t TCHAR;
typedef intptr_t INT_PTR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Reasons passed to a library's DllMain.
enum : DWORD {
    DLL_PROCESS_DETACH = 0,
    DLL_PROCESS_ATTACH = 1,
    DLL_THREAD_ATTACH = 2,
    DLL_THREAD_DETACH = 3,
};

#ifndef _T
#define _T(x) L##x
#endif
