/*
 * Gives two exceptions their fixed message ids, without argument or number.
 */
#include "CException.h"

#include "PlatformStrings.h"

unsigned int CMemoryException::GetMessageId() const {
    return AFX_IDP_NO_MEMORY;
}
unsigned int CInternalFailure::GetMessageId() const {
    return AFX_IDP_INTERNAL_FAILURE;
}
