// Kalimo's benchmark: start-up to first paint beside an empty Qt window, and one "&Calcul".
// Run: build/bench/kalimo_bench   (prints its figures; no pass or fail)
#include "forms/description/reader.h"
#include "main_window/form1.h"
#include "main_window/stored_description.h"

#include <QApplication>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 20;

long long monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from starting the program to its first paint.
double startToFirstPaint(const QString& program) {
    QProcess process;
    process.setProgram(program);
    const long long start = monotonicNow();
    process.start();
    process.waitForFinished(30000);
    const QByteArray out = process.readAllStandardOutput().trimmed();
    return double(out.toLongLong() - start) / 1e6;
}

struct Figures {
    double min, median, max;
};

Figures summarize(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

void print(const char* what, const Figures& f, const char* unit) {
    std::printf("%-44s min %9.3f  median %9.3f  max %9.3f %s\n", what, f.min, f.median, f.max,
                unit);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    QApplication qt(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();

    std::vector<double> calculator, empty, label;
    startToFirstPaint(dir + "/calculator_first_paint"); // warm the file cache
    startToFirstPaint(dir + "/empty_window_first_paint");
    startToFirstPaint(dir + "/label_window_first_paint");
    for (int i = 0; i < kRuns; ++i) {
        calculator.push_back(startToFirstPaint(dir + "/calculator_first_paint"));
        empty.push_back(startToFirstPaint(dir + "/empty_window_first_paint"));
        label.push_back(startToFirstPaint(dir + "/label_window_first_paint"));
    }
    const Figures c = summarize(calculator);
    const Figures e = summarize(empty);
    const Figures l = summarize(label);
    std::printf("Start to first paint, offscreen, %d alternating runs each:\n", kRuns);
    print("  calculator", c, "ms");
    print("  empty Qt 6 window", e, "ms");
    print("  Qt 6 window with one label", l, "ms");
    std::printf("  ratio of the medians, calculator / empty window: %.2f (target: at most 1.5)\n",
                c.median / e.median);
    std::printf("  ratio of the medians, calculator / window with one label: %.2f\n\n",
                c.median / l.median);

    // One "&Calcul" on the circle, in process.
    forms::initializeToolkit();
    forms::Application application("Kalimo");
    kalimo::Form1 form1(application, forms::readDescription(kalimo::storedForm1Description()));
    form1.window().Show();
    form1.Surface_Click();
    form1.Text1.SetText("2");
    constexpr int kCalls = 1000;
    std::vector<double> calcul;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCalls; ++i) {
            form1.Calcul_Click();
        }
        const auto elapsed = std::chrono::steady_clock::now() - start;
        calcul.push_back(std::chrono::duration<double, std::micro>(elapsed).count() / kCalls);
    }
    std::printf("One \"&Calcul\" on the circle (%s), %d runs of %d:\n",
                form1.ResultSur.Text().c_str(), kRuns, kCalls);
    print("  time per press", summarize(calcul), "us");
    return 0;
}
