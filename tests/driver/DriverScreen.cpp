/*
 * Finds where windows lie on the screen and saves pictures of it for the tests. WindowRect and
 * ScreenRect supply the rectangles that IsCenteredOver compares. SaveScreenshot first makes
 * waiting windows paint, then copies the screen into a bitmap in memory and writes that out as a
 * BMP file.
 */
#include "Driver.h"

#include <cstdio>
#include <memory>

namespace e2e {

RECT WindowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

RECT ScreenRect() {
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

::testing::AssertionResult IsCenteredOver(HWND hwnd, const RECT& area, int tolerance) {
    const RECT r = WindowRect(hwnd);
    // Doubled centres keep odd sizes exact.
    const int dx = (r.left + r.right) - (area.left + area.right);
    const int dy = (r.top + r.bottom) - (area.top + area.bottom);
    // dx and dy are twice the real offset, so the tolerance is doubled too: a window from 10 to
    // 111 over an area from 0 to 120 gives 121 - 120 = 1, half a pixel off.
    if (std::abs(dx) <= 2 * tolerance && std::abs(dy) <= 2 * tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "window (" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom
           << ") is off the centre of (" << area.left << "," << area.top << ")-(" << area.right
           << "," << area.bottom << ") by " << dx / 2.0 << "," << dy / 2.0 << " px";
}

namespace {

// Sends WM_PAINT to every window of pid that waits for it, so the picture shows what the
// program has drawn rather than what it is about to draw.
void FlushPainting(DWORD pid) {
    struct Walk {
        DWORD pid;
        static BOOL CALLBACK Visit(HWND hwnd, LPARAM lp) {
            // A pid of 0 matches the windows of every process.
            const DWORD pid = reinterpret_cast<Walk*>(lp)->pid;
            if ((pid == 0 || PidOf(hwnd) == pid) && IsWindowVisible(hwnd)) {
                DWORD_PTR ignored;
                // The send returns once the window has painted, or gives up after two seconds, so
                // a hung program cannot block the driver.
                if (GetUpdateRect(hwnd, nullptr, FALSE))
                    SendMessageTimeoutW(hwnd, WM_PAINT, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
                EnumChildWindows(hwnd, Visit, lp);
            }
            return TRUE;
        }
    } walk{pid};
    EnumWindows(Walk::Visit, reinterpret_cast<LPARAM>(&walk));
}

struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

} // namespace

bool SaveScreenshot(const std::wstring& path, DWORD pid) {
    FlushPainting(pid);
    const RECT screen = ScreenRect();
    const int w = screen.right, h = screen.bottom;

    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h; // bottom-up, as BMP files store rows
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    // BMP rows are padded to a multiple of four bytes: 1366 pixels take 4098 bytes, stored as
    // 4100.
    const DWORD stride = (w * 3 + 3) & ~3u;
    const DWORD imageSize = stride * h;

    HDC screenDc = GetDC(nullptr);
    std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter> memDc(CreateCompatibleDC(screenDc));
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screenDc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = dib && memDc;
    if (ok) {
        HGDIOBJ old = SelectObject(memDc.get(), dib);
        ok = BitBlt(memDc.get(), 0, 0, w, h, screenDc, 0, 0, SRCCOPY | CAPTUREBLT) != FALSE;
        // GDI may batch drawing calls; the flush completes the copy before bits is read directly.
        GdiFlush();
        // A bitmap cannot be deleted while it is selected into a DC.
        SelectObject(memDc.get(), old);
    }
    ReleaseDC(nullptr, screenDc);

    if (ok) {
        BITMAPFILEHEADER fh{};
        fh.bfType = 0x4D42; // "BM"
        fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
        fh.bfSize = fh.bfOffBits + imageSize;
        bi.bmiHeader.biSizeImage = imageSize;
        FILE* f = _wfopen(path.c_str(), L"wb");
        ok = f && fwrite(&fh, sizeof fh, 1, f) == 1 &&
             fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f) == 1 &&
             fwrite(bits, 1, imageSize, f) == imageSize;
        // Buffered data may fail to reach the disk only at closing, so that counts as a failure
        // too.
        if (f && fclose(f) != 0)
            ok = false;
    }
    // bits belongs to the bitmap, so it is freed only after the file is written.
    if (dib)
        DeleteObject(dib);
    if (!ok)
        ADD_FAILURE() << "cannot save a screenshot to " << Utf8(path);
    return ok;
}

} // namespace e2e
