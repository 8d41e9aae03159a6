// Shared main of every test program. The QApplication is created in a
// GoogleTest environment, so that listing the tests never needs a display.

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {
class QtEnvironment : public ::testing::Environment {
public:
    QtEnvironment(int& argc, char** argv) : m_argc(argc), m_argv(argv) {}

    void SetUp() override
    {
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        QApplication::setApplicationDisplayName(QStringLiteral("Velorin Oruk Pro"));
    }

    void TearDown() override { m_application.reset(); }

private:
    int& m_argc;
    char** m_argv;
    std::unique_ptr<QApplication> m_application;
};
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    static int qtArgc = 1;
    ::testing::AddGlobalTestEnvironment(new QtEnvironment(qtArgc, argv));
    return RUN_ALL_TESTS();
}
