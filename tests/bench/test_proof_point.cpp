// This test is a proof build of its own: the function it names is made
// slower at its proof point, as a proof build of the program makes one of
// the program's functions.
#define TRAINER_PROOF
#define TRAINER_PROOF_SLOWING "proved::work=slower:25,proved::outer=slower:25"
#include "common/proof.h"
#include <QElapsedTimer>
#include <QtTest>

namespace proved {

// Processor work of the calling thread, counted by its own clock: the
// work the proved functions do, spent as a point spends its slowing.
void spendMs(double ms)
{
    proof::spend(ms);
}

// The function the build names, and one it does not.
void work(double ms)
{
    TRAINER_PROOF_POINT();
    spendMs(ms);
}

void other(double ms)
{
    TRAINER_PROOF_POINT();
    spendMs(ms);
}

// A named function that calls another named one.
void outer(double ms)
{
    TRAINER_PROOF_POINT();
    spendMs(ms);
    work(ms);
}

// A function slowed as another slowing would slow it: the point's guard, made
// from that slowing for this function.
void slowedAs(const char* wanted, double ms)
{
    const proof::Point point(proof::slowingFor(wanted, Q_FUNC_INFO));
    spendMs(ms);
}

} // namespace proved

// A proof build makes the one function it names slower, where that function
// ends, by the share of its own processor time it asks for or by a wait; no
// other function is touched, and the name is matched whole.
class ProofPointTest : public QObject {
    Q_OBJECT
private slots:
    // Which function a slowing names, from the signature the compiler writes.
    void names_data()
    {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("amount");
        const int slower = proof::Slowing::Slower, wait = proof::Slowing::Wait, none = proof::Slowing::None,
                  start = proof::Slowing::Start, painted = proof::Slowing::Painted;
        QTest::newRow("member") << "Form65::Form_Load=slower:25"
                                << "void Form65::Form_Load()" << slower << 25.0;
        QTest::newRow("constructor") << "Form59::Form59=wait:10"
                                     << "Form59::Form59()" << wait << 10.0;
        QTest::newRow("the process's start") << "Form59::paintEvent=start:15"
                                             << "virtual void Form59::paintEvent(QPaintEvent*)" << start << 15.0;
        QTest::newRow("a press to its window painted") << "Form16::Image3_Click=painted:25"
                                                       << "void Form16::Image3_Click()" << painted << 25.0;
        QTest::newRow("free function, arguments") << "bank::parse=slower:15"
                                                  << "std::variant<bank::BankFile, QString> bank::parse(const "
                                                     "QByteArray&, const QString&)"
                                                  << slower << 15.0;
        QTest::newRow("returns a reference")
            << "written::openPaper=wait:10"
            << "Form11& written::openPaper(const QString&, written::Mode)" << wait << 10.0;
        QTest::newRow("abi tag") << "a::f=slower:25"
                                 << "QString a::f[abi:cxx11]()" << slower << 25.0;
        QTest::newRow("longer name") << "Form65::Form_Load=slower:25"
                                     << "void Form65::Form_Loaded()" << none << 0.0;
        QTest::newRow("other class") << "Form65::Form_Load=slower:25"
                                     << "void XForm65::Form_Load()" << none << 0.0;
        QTest::newRow("other namespace") << "parse=slower:25"
                                         << "void bank::parse()" << none << 0.0;
        QTest::newRow("unknown slowing") << "a::f=faster:25"
                                         << "void a::f()" << none << 0.0;
        QTest::newRow("second of a list") << "a::g=wait:10,a::f=slower:30"
                                          << "void a::f()" << slower << 30.0;
        QTest::newRow("first of a list") << "a::f=wait:10,a::g=slower:30"
                                         << "void a::f()" << wait << 10.0;
        QTest::newRow("none of a list") << "a::g=wait:10,a::h=slower:30"
                                        << "void a::f()" << none << 0.0;
    }
    void names()
    {
        QFETCH(QString, wanted);
        QFETCH(QString, signature);
        QFETCH(int, kind);
        QFETCH(double, amount);
        const proof::Slowing s = proof::slowingFor(wanted.toLatin1().constData(), signature.toLatin1().constData());
        QCOMPARE(int(s.kind), kind);
        QCOMPARE(s.amount, amount);
    }

    // The named function costs its share more in processor time, counted by
    // the thread's own clock; the other costs what its work costs.
    void slowsTheNamedFunctionAlone()
    {
        const double workMs = 20;
        double at = proof::threadCpuMs();
        proved::work(workMs);
        const double named = proof::threadCpuMs() - at;
        at = proof::threadCpuMs();
        proved::other(workMs);
        const double unnamed = proof::threadCpuMs() - at;
        QVERIFY2(named >= workMs * 1.25, qPrintable(QString::number(named)));
        QVERIFY2(unnamed < workMs * 1.2, qPrintable(QString::number(unnamed)));
        QCOMPARE(proof::entries.count[0].load(), 1L);
    }

    // A named function calling another named one: the path costs the share
    // more, the inner function's work not made slower a second time by the
    // outer one's point.
    void nestedPointsDoNotCompound()
    {
        const double workMs = 20;
        const double at = proof::threadCpuMs();
        proved::outer(workMs);
        const double spent = proof::threadCpuMs() - at;
        QVERIFY2(spent >= 2 * workMs * 1.25, qPrintable(QString::number(spent)));
        QVERIFY2(spent < 2 * workMs * 1.25 * 1.1, qPrintable(QString::number(spent)));
        QCOMPARE(proof::entries.count[1].load(), 1L);
    }

    // A wait sleeps where the function ends: its clock's time grows by the
    // wait, its processor time does not.
    void waitsWithoutWorking()
    {
        const double workMs = 5;
        QElapsedTimer clock;
        clock.start();
        const double at = proof::threadCpuMs();
        proved::slowedAs("proved::slowedAs=wait:30", workMs);
        const double cpu = proof::threadCpuMs() - at;
        QVERIFY2(clock.nsecsElapsed() / 1e6 >= workMs + 30, qPrintable(QString::number(clock.nsecsElapsed() / 1e6)));
        QVERIFY2(cpu < workMs + 5, qPrintable(QString::number(cpu)));
    }

    // A start slowing costs its share of what the whole process spent since
    // it began, at the end of the paint that follows its function, and only
    // the first time.
    void slowsTheProcessStartOnce()
    {
        const double workMs = 5;
        proved::spendMs(40); // a start of some weight before the point
        double at = proof::threadCpuMs();
        proved::slowedAs("proved::slowedAs=start:15", workMs);
        const double atItsEnd = proof::threadCpuMs() - at;
        const double before = proof::processCpuMs();
        at = proof::threadCpuMs();
        proof::paintEnded(true);
        const double atThePaintsEnd = proof::threadCpuMs() - at;
        at = proof::threadCpuMs();
        proved::slowedAs("proved::slowedAs=start:15", workMs);
        proof::paintEnded(true);
        const double second = proof::threadCpuMs() - at;
        QVERIFY2(atItsEnd < workMs * 1.2, qPrintable(QString::number(atItsEnd)));
        QVERIFY2(atThePaintsEnd >= before * 0.15, qPrintable(QString::number(atThePaintsEnd)));
        QVERIFY2(second < workMs * 1.2, qPrintable(QString::number(second)));
    }
};

QTEST_GUILESS_MAIN(ProofPointTest)
#include "test_proof_point.moc"
