#pragma once

#include "CWinApp.h"

class CPaletteApp : public CWinApp {
public:
    CPaletteApp() : CWinApp(nullptr) {}

    // Runs the main dialog once; the process ends when it closes.
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
