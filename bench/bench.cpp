// Kalimo's benchmark: start-up to the end of the first paint beside the same window built by
// hand in Qt Widgets, the user's picks, the program's own memory, and one "&Calcul".
// Run: build/bench/kalimo_bench   (prints its figures; no pass or fail)
#include "main_window/form1.h"

#include <QApplication>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 30;

long long monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs a program to its end; its output's lines, and in `startToPaint` the milliseconds from
// starting it to the time its first line reports, the end of its first paint.
QList<QByteArray> run(const QString& program, double* startToPaint = nullptr) {
    QProcess process;
    process.setProgram(program);
    const long long start = monotonicNow();
    process.start();
    process.waitForFinished(30000);
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    if (startToPaint != nullptr) {
        *startToPaint = double(lines.value(0).toLongLong() - start) / 1e6;
    }
    return lines;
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
    std::printf("  %-52s min %8.3f  median %8.3f  max %8.3f %s\n", what, f.min, f.median, f.max,
                unit);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    QApplication qt(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath() + "/";

    // Start to the end of the first paint, the four programs in turn.
    struct Program {
        const char* file;
        const char* what;
        std::vector<double> times;
    };
    Program programs[] = {
        {"calculator_first_paint", "calculator", {}},
        {"hand_built_first_paint", "the same 32 controls by hand in Qt Widgets", {}},
        {"label_window_first_paint", "Qt 6 window with one label", {}},
        {"empty_window_first_paint", "empty Qt 6 window", {}},
    };
    for (const Program& program : programs) {
        run(dir + program.file); // warm the file cache
    }
    for (int i = 0; i < kRuns; ++i) {
        for (Program& program : programs) {
            double ms = 0;
            run(dir + program.file, &ms);
            program.times.push_back(ms);
        }
    }
    std::printf("Start to the end of the first paint (all children painted, backing store "
                "flushed),\noffscreen, %d alternating runs each:\n",
                kRuns);
    std::vector<Figures> paint;
    for (const Program& program : programs) {
        paint.push_back(summarize(program.times));
        print(program.what, paint.back(), "ms");
    }
    std::printf("  ratios of the medians: calculator / hand-built window %.2f (target: at most "
                "1.00)\n",
                paint[0].median / paint[1].median);
    std::printf("                         calculator / window with one label %.2f\n",
                paint[0].median / paint[2].median);
    std::printf("                         calculator / empty window %.2f\n",
                paint[0].median / paint[3].median);
    std::printf("                         hand-built window / empty window %.2f\n\n",
                paint[1].median / paint[3].median);

    // The picks and the memory, in fresh calculators.
    std::vector<double> picks[4];
    std::vector<double> startRss, endRss, growth;
    for (int i = 0; i < kRuns; ++i) {
        const QList<QByteArray> lines = run(dir + "calculator_picks");
        const QList<QByteArray> fields = lines.value(1).split(' ');
        if (fields.size() != 6) {
            std::fprintf(stderr, "calculator_picks printed no figures\n");
            return 1;
        }
        for (int k = 0; k < 4; ++k) {
            picks[k].push_back(fields[k].toDouble());
        }
        startRss.push_back(fields[4].toDouble() / 1024);
        endRss.push_back(fields[5].toDouble() / 1024);
        growth.push_back(endRss.back() - startRss.back());
    }
    std::printf("Picks in a started calculator, the handler run to its end, %d runs:\n", kRuns);
    print("first pick, \"&Surfaces planes\"", summarize(picks[0]), "ms");
    print("first pick, \"&Volumes et surfaces non planes\"", summarize(picks[1]), "ms");
    print("later pick, \"&Surfaces planes\" again", summarize(picks[2]), "ms");
    print("later pick, \"&Volumes et surfaces non planes\" again", summarize(picks[3]), "ms");
    std::printf("  target: a first pick of at most 0.30 ms\n");
    std::printf("The program's own memory (RssAnon), %d runs:\n", kRuns);
    print("after start (first paint ended)", summarize(startRss), "MiB");
    print("after all 21 entries", summarize(endRss), "MiB");
    print("growth over the 21 entries", summarize(growth), "MiB");
    std::printf("  target: a growth of at most 1.50 MiB\n\n");

    // One "&Calcul" on the circle, in process.
    forms::initializeToolkit();
    forms::Application application("Kalimo");
    kalimo::Form1 form1(application);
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
    print("time per press", summarize(calcul), "us");
    return 0;
}
