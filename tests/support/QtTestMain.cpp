// main() for GoogleTest programs that need Qt: an application object (offscreen in the tests),
// so that windows, timers and queued calls work.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
