/*
 * Pulls nodes one at a time from an XmlLite reader and builds a flat vector of elements. A stack
 * of indexes into that vector tracks the elements still open, so a start tag can extend its
 * parent's path and text can go to the innermost element. Bad XML ends the loop, and the exception
 * is thrown after the reader and stream are released.
 */
#include "XmlElements.h"

#include <windows.h> // before the headers that need its types

#include <shlwapi.h>
#include <xmllite.h>

#include <cstdio>
#include <stdexcept>

namespace xml {
namespace {

// MinGW ships the header but no import library: the reader comes from the DLL by name.
IXmlReader* CreateReader() {
    using Create = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);
    // Loaded on the first call and kept; a failed load is remembered too, so later calls throw
    // without trying again.
    static HMODULE dll = LoadLibraryW(L"xmllite.dll");
    auto create = dll ? reinterpret_cast<Create>(
                            reinterpret_cast<void*>(GetProcAddress(dll, "CreateXmlReader")))
                      : nullptr;
    IXmlReader* reader = nullptr;
    if (!create || FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader), nullptr)))
        throw std::runtime_error("no XmlLite reader");
    return reader;
}

// The text is copied because the reader's pointer is good only until the reader moves on.
std::wstring Get(HRESULT (STDMETHODCALLTYPE IXmlReader::*get)(LPCWSTR*, UINT*),
                 IXmlReader* reader) {
    LPCWSTR text = nullptr;
    UINT length = 0;
    (reader->*get)(&text, &length);
    return std::wstring(text ? text : L"", length);
}

} // namespace

std::vector<Element> ParseElements(const void* data, std::size_t size) {
    IStream* stream = SHCreateMemStream(static_cast<const BYTE*>(data), static_cast<UINT>(size));
    IXmlReader* reader = CreateReader();
    reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
    reader->SetInput(stream);

    std::vector<Element> elements;
    // Indexes stay valid when elements reallocates as it grows, where pointers would not.
    std::vector<std::size_t> open; // indexes of the elements enclosing the reader's position
    XmlNodeType type;
    HRESULT hr;
    // Read gives S_FALSE at the end of the input and a failure code on bad XML, which the FAILED
    // test below tells apart.
    while ((hr = reader->Read(&type)) == S_OK) {
        if (type == XmlNodeType_Element) {
            Element e;
            e.path = (open.empty() ? L"" : elements[open.back()].path + L"/") +
                     Get(&IXmlReader::GetLocalName, reader);
            e.nameSpace = Get(&IXmlReader::GetNamespaceUri, reader);
            // Asked before the attribute loop moves the reader off the element.
            const bool empty = reader->IsEmptyElement();
            for (HRESULT a = reader->MoveToFirstAttribute(); a == S_OK;
                 a = reader->MoveToNextAttribute()) {
                if (reader->IsDefault())
                    continue;
                const std::wstring prefix = Get(&IXmlReader::GetPrefix, reader);
                const std::wstring name = Get(&IXmlReader::GetLocalName, reader);
                // Both forms are skipped: xmlns:x has the prefix xmlns, plain xmlns has no prefix.
                if (prefix == L"xmlns" || (prefix.empty() && name == L"xmlns"))
                    continue;
                e.attributes[name] = Get(&IXmlReader::GetValue, reader);
            }
            elements.push_back(e);
            // An empty element gets no end node, so pushing it would make it the parent of
            // whatever follows.
            if (!empty)
                open.push_back(elements.size() - 1);
        } else if (type == XmlNodeType_EndElement) {
            open.pop_back();
        } else if ((type == XmlNodeType_Text || type == XmlNodeType_CDATA) && !open.empty()) {
            // Appended, because a child element or a CDATA section splits the text into several
            // nodes.
            elements[open.back()].text += Get(&IXmlReader::GetValue, reader);
        }
    }
    UINT line = 0;
    reader->GetLineNumber(&line);
    reader->Release();
    stream->Release();
    if (FAILED(hr)) {
        char message[64];
        snprintf(message, sizeof message, "not well-formed XML (0x%08lX) at line %u",
                 static_cast<unsigned long>(hr), line);
        throw std::runtime_error(message);
    }
    return elements;
}

} // namespace xml
