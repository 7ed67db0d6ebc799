/*
 * Gives CColor an empty message map, leaving its messages to CColorDialog.
 */
#include "Color.h"

BEGIN_MESSAGE_MAP(CColor, CColorDialog)
END_MESSAGE_MAP()
