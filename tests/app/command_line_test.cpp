// The wizard's command as a user starts it: arguments it does not take, no display, and a
// standard output that cannot be written.

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Exit code stays -1 unless Start fills it in; Start sets -2 when the process did not end
// normally, so a crash can never match an expected 0, 1 or 2.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the wizard's program with `arguments`; `environment` changes the test's own.
Outcome Start(const QStringList& arguments, const std::function<void(QProcessEnvironment&)>& environment = {},
              const QString& outputFile = {})
{
    // The child gets a copy of the test's own environment, and the lambda edits only that copy.
    // When outputFile is given, standard output goes to that file and `out` comes back empty. A
    // failed wait is only an EXPECT, so the output read so far is still returned.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (environment)
        environment(env);
    process.setProcessEnvironment(env);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(TOVRIN_WIZARD_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << "the wizard's program did not end";
    Outcome run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// `said` is a fragment that standard error must contain, not the whole message.
struct UsageCase {
    std::string name;
    QStringList arguments;
    QString said;
};

// Makes gtest print only the case name in failure messages, not the raw bytes of the struct.
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class UsageErrorTest : public testing::TestWithParam<UsageCase> { };

// Nothing the wizard does not take opens a window: a usage error on standard error, exit 2.
TEST_P(UsageErrorTest, IsRefusedWithExitCode2BeforeAnyWindow)
{
    // Without a display: a window that opened would fail differently.
    const Outcome run = Start(GetParam().arguments, [](QProcessEnvironment& env) {
        // All three display variables are removed. If the program got as far as the GUI, it would
        // fail with the no-display exit 1 instead of the usage exit 2.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    });
    // The error text is streamed on failure, so a wrong exit code also shows what the program
    // said.
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().said)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Использование: tovrin"))) << run.err.toStdString();
}

// Test names come from `name`, so each name must be unique and use only letters, digits and
// underscores. Two cases put a bad argument after a valid --version or --help, so checking must
// not stop at the first option it accepts; `--version=1` gives a value to an option that takes
// none.
INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageErrorTest,
    testing::Values(
        UsageCase{"UnknownLongOptionAfterVersion",
                  {QStringLiteral("--version"), QStringLiteral("--bogus")},
                  QStringLiteral("неизвестный параметр --bogus")},
        UsageCase{"UnknownShortOption", {QStringLiteral("-x")}, QStringLiteral("неизвестный параметр -x")},
        UsageCase{"ExtraArgument", {QStringLiteral("pfr00.01")}, QStringLiteral("лишний аргумент «pfr00.01»")},
        UsageCase{"ExtraArgumentAfterHelp",
                  {QStringLiteral("--help"), QStringLiteral("extra")},
                  QStringLiteral("лишний аргумент «extra»")},
        UsageCase{"ValueForAFlag", {QStringLiteral("--version=1")}, QStringLiteral("параметр задан неверно")}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(WizardCommand, AnswersVersionAndHelpWithinEightyColumns)
{
    // The expected text joins the literal with the TOVRIN_VERSION macro at compile time: exactly
    // one line, ending in a newline.
    const Outcome version = Start({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("tovrin " TOVRIN_VERSION "\n"));
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const Outcome help = Start({option});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Использование: tovrin"))) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains(QStringLiteral("Код завершения")));
        // QString::size counts UTF-16 units, so each Cyrillic letter counts as one column. The
        // empty piece after the final newline passes trivially.
        for (const QString& line : help.out.split(QLatin1Char('\n')))
            EXPECT_LE(line.size(), 80) << line.toStdString();
    }
}

// Without a display the program says what it needs instead of aborting inside Qt.
TEST(WizardCommand, WithoutADisplaySaysSoInRussianAndPointsToTheConverter)
{
    // Two ways to have no display: no display variable at all, or DISPLAY naming ":64999", where
    // no server is expected to answer.
    const std::function<void(QProcessEnvironment&)> environments[] = {
        [](QProcessEnvironment& env) {
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        },
        // A display named, but nobody there.
        [](QProcessEnvironment& env) {
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":64999"));
        },
    };
    for (const auto& environment : environments) {
        const Outcome run = Start({}, environment);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("нужен графический сеанс"))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("tovrin-convert"))) << run.err.toStdString();
        // "Reinstalling" comes from Qt's own fatal platform-plugin message. Its absence shows the
        // program reported the problem before Qt could abort.
        EXPECT_FALSE(run.err.contains(QStringLiteral("Reinstalling"))) << run.err.toStdString();
    }
}

TEST(WizardCommand, HelpIntoAFullDeviceFailsAndSaysSo)
{
    // Every write to /dev/full fails with "no space left", so a failed write is easy to produce;
    // systems without that device skip the test.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full on this machine";
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        // Both --help and --version must notice the failed write and exit with 1, not 0.
        const Outcome run = Start({option}, {}, QStringLiteral("/dev/full"));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("не удалось записать на стандартный вывод")))
            << run.err.toStdString();
    }
}

}  // namespace
