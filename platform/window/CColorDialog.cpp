/*
 * Fills a CHOOSECOLORA in the constructor and runs ChooseColorA on it in DoModal. The object's
 * address travels in lCustData to HookProc, which at WM_INITDIALOG binds the object to the
 * dialog's window and centres it. A confirmed colour is then in m_cc.rgbResult.
 */
#include "CColorDialog.h"

#include "CommonDialogLibrary.h"

BEGIN_MESSAGE_MAP(CColorDialog, CCommonDialog)
END_MESSAGE_MAP()

COLORREF* CColorDialog::GetSavedCustomColors() {
    static COLORREF colors[16] = {
        0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
        0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
    };
    return colors;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_cc() {
    m_cc.lStructSize = sizeof m_cc;
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags | CC_ENABLEHOOK;
    m_cc.lpfnHook = &HookProc;
    m_cc.rgbResult = clrInit;
    // Black needs no flag: without CC_RGBINIT the dialog starts on it.
    if (clrInit != 0)
        m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
    m_cc.hwndOwner = OwnerForModal();
    m_cc.lCustData = reinterpret_cast<LPARAM>(this);
    auto chooseColor = CommonDialogFunction<decltype(&::ChooseColorA)>("ChooseColorA");
    return RunCommonDialog(chooseColor, &m_cc);
}

UINT_PTR CALLBACK CColorDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self =
            reinterpret_cast<CColorDialog*>(reinterpret_cast<CHOOSECOLORA*>(lParam)->lCustData);
        // Binding comes first, since CenterOverOwner works on the m_hWnd that it sets.
        self->BindRunningDialog(hWnd);
        self->CenterOverOwner();
    }
    return 0;
}
