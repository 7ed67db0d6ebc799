#include "CStringResource.h"

#include "CException.h"
#include "CWinApp.h"

#include <cstdlib>
#include <cstring>

CStringResource::CStringResource(UINT nID) {
    // The table's own text is not terminated; copy it into a terminated buffer.
    const wchar_t* text = nullptr;
    const int length = ::LoadStringW(AfxGetInstanceHandle(), nID, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0)
        return;
    m_psz = static_cast<wchar_t*>(std::malloc((static_cast<std::size_t>(length) + 1) * sizeof(wchar_t)));
    if (!m_psz)
        throw CMemoryException();
    std::memcpy(m_psz, text, static_cast<std::size_t>(length) * sizeof(wchar_t));
    m_psz[length] = L'\0';
    m_nLength = length;
}

CStringResource::~CStringResource() { std::free(m_psz); }
