/*
 * Supplies the empty message map that CSave declares on top of CFileDialog.
 */
#include "Save.h"

BEGIN_MESSAGE_MAP(CSave, CFileDialog)
END_MESSAGE_MAP()
