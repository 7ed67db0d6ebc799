/*
 * Serves as file holder when asked, otherwise runs the unit tests.
 */
#include "OtherProcess.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (RunAsFileHolderIfAsked(argc, argv))
        return 0;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
