// The report tests need one QApplication (offscreen) for fonts, painting and widgets.
#include "tests/support/modal_answerer.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    tovrin::test::EnsureApplication();
    return RUN_ALL_TESTS();
}
