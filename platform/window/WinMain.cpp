#include "CWinApp.h"

// The process entry: runs the program's one application object. A program runs its main
// dialog modally inside InitInstance, so the layer has no message loop of its own.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    app->InitFromModule(hInstance, lpCmdLine, nCmdShow);
    if (app->InitApplication())
        app->InitInstance();
    return app->ExitInstance();
}
