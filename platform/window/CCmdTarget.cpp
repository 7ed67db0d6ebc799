/*
 * Dispatches messages through static tables linked from derived class to base. OnCmdMsg has
 * FindEntry search the chain, and CallHandler uses the signature tag of the entry found to make
 * the right member call. The map here is empty and has no base, which ends the walk.
 */
#include "CCmdTarget.h"

const MessageMap* CCmdTarget::GetThisMessageMap() {
    static const MessageMapEntry entries[] = {{0, 0, 0, HandlerSig::end, {nullptr}}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

// The virtual GetMessageMap starts at the most derived map, so a derived class's entry wins over
// its base's.
const MessageMapEntry* CCmdTarget::FindEntry(UINT nMessage, UINT nCode, UINT nID) const {
    for (const MessageMap* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const MessageMapEntry* e = map->lpEntries; e->sig != HandlerSig::end; ++e) {
            if (e->nMessage == nMessage && e->nCode == nCode && e->nID == nID)
                return e;
        }
    }
    return nullptr;
}

// TRUE means that a handler ran; its result is dropped.
BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode) {
    const MessageMapEntry* entry = FindEntry(WM_COMMAND, static_cast<UINT>(nCode), nID);
    if (!entry)
        return FALSE;
    CallHandler(*entry, 0, 0);
    return TRUE;
}

LRESULT CCmdTarget::CallHandler(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam) {
    switch (entry.sig) {
    case HandlerSig::v_v:
        (this->*entry.pfn.v_v)();
        return 0;
    case HandlerSig::v_ul:
        (this->*entry.pfn.v_ul)(static_cast<UINT>(wParam), lParam);
        return 0;
    case HandlerSig::h_v:
        return reinterpret_cast<LRESULT>((this->*entry.pfn.h_v)());
    case HandlerSig::l_wl:
        return (this->*entry.pfn.l_wl)(wParam, lParam);
    case HandlerSig::end:
        break;
    }
    return 0;
}
