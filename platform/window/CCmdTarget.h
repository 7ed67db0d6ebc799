#pragma once

#include <windows.h>

#include <type_traits>

class CCmdTarget;

// One entry of a message map. The handler is stored as a plain member pointer and called
// back through the signature recorded beside it.
enum class HandlerSig {
    end,
    v_v,  // void ()
    v_ul, // void (UINT, LPARAM)
    h_v,  // HCURSOR ()
    l_wl, // LRESULT (WPARAM, LPARAM)
};

union AnyHandler {
    void (CCmdTarget::*v_v)();
    void (CCmdTarget::*v_ul)(UINT, LPARAM);
    HCURSOR (CCmdTarget::*h_v)();
    LRESULT (CCmdTarget::*l_wl)(WPARAM, LPARAM);
};

struct MessageMapEntry {
    UINT nMessage;
    UINT nCode; // notification code, for WM_COMMAND
    UINT nID;   // control or command id, for WM_COMMAND
    HandlerSig sig;
    AnyHandler pfn;
};

inline AnyHandler AsAnyHandler(void (CCmdTarget::*pfn)()) {
    AnyHandler h;
    h.v_v = pfn;
    return h;
}
inline AnyHandler AsAnyHandler(void (CCmdTarget::*pfn)(UINT, LPARAM)) {
    AnyHandler h;
    h.v_ul = pfn;
    return h;
}
inline AnyHandler AsAnyHandler(HCURSOR (CCmdTarget::*pfn)()) {
    AnyHandler h;
    h.h_v = pfn;
    return h;
}
inline AnyHandler AsAnyHandler(LRESULT (CCmdTarget::*pfn)(WPARAM, LPARAM)) {
    AnyHandler h;
    h.l_wl = pfn;
    return h;
}

struct MessageMap {
    const MessageMap* (*pfnGetBaseMap)();
    const MessageMapEntry* lpEntries;
};

// Base of every class that receives messages or commands.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Looks for a WM_COMMAND handler along this class's map chain and calls it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

    // First entry for this message (and command id and code) along the map chain, or null.
    const MessageMapEntry* FindEntry(UINT nMessage, UINT nCode, UINT nID) const;

    // Calls the handler of an entry with the message's parameters.
    LRESULT CallHandler(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam);

protected:
    virtual const MessageMap* GetMessageMap() const;
    static const MessageMap* GetThisMessageMap();
};

// A map's handler as the member of CCmdTarget that the entry stores, checked at compile time.
// Signature is the one the entry calls; naming it first lets an overloaded handler's name pick
// its member of that signature.
template <class ThisClass, class Signature, class Owner>
constexpr Signature CCmdTarget::*MapHandler(Signature Owner::*pfn) {
    static_assert(std::is_base_of_v<Owner, ThisClass>,
                  "message map: the handler is not a member of the map's class or of one of its "
                  "bases");
    return static_cast<Signature CCmdTarget::*>(pfn);
}

// Any other handler: a member function of another signature, or no member function at all.
template <class ThisClass, class Signature, class Handler>
constexpr Signature CCmdTarget::*MapHandler(Handler) {
    static_assert(sizeof(Handler) == 0,
                  "message map: the handler's signature is not the one this entry calls");
    return nullptr;
}

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const MessageMap* GetThisMessageMap();                                                  \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const MessageMap* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const MessageMap* theClass::GetThisMessageMap() {                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    {                                                                                              \
        0, 0, 0, HandlerSig::end, {                                                                \
            nullptr                                                                                \
        }                                                                                          \
    }                                                                                              \
    }                                                                                              \
    ;                                                                                              \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries};                     \
    return &map;                                                                                   \
    }

// Each handler goes through MapHandler: its signature must be the one the entry records, and
// it must be a member of the map's class or of one of its bases (one of another class would be
// called on the wrong object).
#define ON_COMMAND(id, memberFxn)                                                                  \
    {WM_COMMAND, 0, (id), HandlerSig::v_v, AsAnyHandler(MapHandler<ThisClass, void()>(&memberFxn))},
#define ON_BN_CLICKED(id, memberFxn)                                                               \
    {WM_COMMAND, BN_CLICKED, (id), HandlerSig::v_v,                                                \
     AsAnyHandler(MapHandler<ThisClass, void()>(&memberFxn))},
#define ON_MESSAGE(message, memberFxn)                                                             \
    {(message), 0, 0, HandlerSig::l_wl,                                                            \
     AsAnyHandler(MapHandler<ThisClass, LRESULT(WPARAM, LPARAM)>(&memberFxn))},
#define ON_WM_SYSCOMMAND()                                                                         \
    {WM_SYSCOMMAND, 0, 0, HandlerSig::v_ul,                                                        \
     AsAnyHandler(MapHandler<ThisClass, void(UINT, LPARAM)>(&ThisClass::OnSysCommand))},
#define ON_WM_PAINT()                                                                              \
    {WM_PAINT, 0, 0, HandlerSig::v_v,                                                              \
     AsAnyHandler(MapHandler<ThisClass, void()>(&ThisClass::OnPaint))},
#define ON_WM_QUERYDRAGICON()                                                                      \
    {WM_QUERYDRAGICON, 0, 0, HandlerSig::h_v,                                                      \
     AsAnyHandler(MapHandler<ThisClass, HCURSOR()>(&ThisClass::OnQueryDragIcon))},
