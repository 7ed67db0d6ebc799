#include "CStringResource.h"

#include "CWinApp.h"

#include <cwchar>

CStringResource::CStringResource(UINT nID) {
    // The table's own text is not terminated; the copy is.
    const wchar_t* text = nullptr;
    const int length =
        ::LoadStringW(AfxGetInstanceHandle(), nID, reinterpret_cast<LPWSTR>(&text), 0);
    if (length > 0)
        std::wmemcpy(m_text.SetLength(static_cast<std::size_t>(length)), text,
                     static_cast<std::size_t>(length));
}
