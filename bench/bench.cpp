// Kalimo's benchmark: start-up to the end of the first paint beside the same window built by
// hand in Qt Widgets, the user's picks to the end of the paint they cause beside the same picks
// in that window, the program's memory, and one "&Calcul".
// Run: build/bench/kalimo_bench
// It prints its figures and whether each target is met or missed, and ends with status 0 either
// way. A program it starts that does not start, crashes, ends with another status, runs past its
// time or prints no figures stops it with a message and status 1: that is never a figure.
#include "figures/catalogue.h"
#include "main_window/form1.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 30;
constexpr int kTimeoutMs = 20000; // a program runs for well under a second

// Why the benchmark stops.
class ChildFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

long long monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A program the benchmark starts, by its file name beside the benchmark.
struct Child {
    QString path;
    QStringList arguments;

    std::string name() const {
        return QFileInfo(path).fileName().toStdString() +
               (arguments.isEmpty() ? "" : " " + arguments.join(' ').toStdString());
    }
};

// Runs a program to its end and returns its output's lines, and in `started` the time it was
// started. It must start, end by itself in time with status 0 and print at least `lines` lines;
// otherwise the benchmark stops.
QList<QByteArray> run(const Child& child, qsizetype lines, long long* started = nullptr) {
    QProcess process;
    process.setProgram(child.path);
    process.setArguments(child.arguments);
    const long long start = monotonicNow();
    process.start();
    if (!process.waitForStarted(kTimeoutMs)) {
        throw ChildFailed(child.name() + " did not start: " + process.errorString().toStdString());
    }
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        throw ChildFailed(child.name() + " did not end within " +
                          std::to_string(kTimeoutMs / 1000) + " s");
    }
    const std::string errors = process.readAllStandardError().trimmed().toStdString();
    const std::string said = errors.empty() ? "" : "; it said:\n" + errors;
    if (process.exitStatus() != QProcess::NormalExit) {
        throw ChildFailed(child.name() + " crashed" + said);
    }
    if (process.exitCode() != 0) {
        throw ChildFailed(child.name() + " ended with status " +
                          std::to_string(process.exitCode()) + said);
    }
    const QByteArray output = process.readAllStandardOutput().trimmed();
    const QList<QByteArray> result = output.isEmpty() ? QList<QByteArray>() : output.split('\n');
    if (result.isEmpty()) {
        throw ChildFailed(child.name() + " printed nothing" + said);
    }
    if (result.size() < lines) {
        throw ChildFailed(child.name() + " printed " + std::to_string(result.size()) +
                          " lines where " + std::to_string(lines) + " were expected" + said);
    }
    if (started != nullptr) {
        *started = start;
    }
    return result;
}

double number(const Child& child, const QByteArray& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        throw ChildFailed(child.name() + " printed \"" + text.toStdString() +
                          "\" where a number was expected");
    }
    return value;
}

// The `count` numbers of the line that begins with `key`.
std::vector<double> numbers(const Child& child, const QList<QByteArray>& lines, const char* key,
                            std::size_t count) {
    for (const QByteArray& line : lines) {
        QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.value(0) != key) {
            continue;
        }
        fields.removeFirst();
        if (std::size_t(fields.size()) != count) {
            throw ChildFailed(child.name() + " printed " + std::to_string(fields.size()) +
                              " figures after \"" + key + "\" where " + std::to_string(count) +
                              " were expected");
        }
        std::vector<double> values;
        for (const QByteArray& field : fields) {
            values.push_back(number(child, field));
        }
        return values;
    }
    throw ChildFailed(child.name() + " printed no \"" + key + "\" line");
}

// The milliseconds from starting the program to the end of its first paint, which its first
// line reports on the same clock.
double startToPaint(const Child& child) {
    long long start = 0;
    const QList<QByteArray> lines = run(child, 1, &start);
    const double ms = (number(child, lines[0]) - double(start)) / 1e6;
    if (ms <= 0) {
        throw ChildFailed(child.name() + " reported the end of its first paint before its start");
    }
    return ms;
}

// The figures of a series of runs; q1 and q3 bound its middle half, the spread between runs.
struct Figures {
    double min, q1, median, q3, max;
};

Figures summarize(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double p) {
        const double position = p * double(values.size() - 1);
        const std::size_t below = std::size_t(position);
        const std::size_t above = std::min(below + 1, values.size() - 1);
        return values[below] + (values[above] - values[below]) * (position - double(below));
    };
    return {values.front(), at(0.25), at(0.5), at(0.75), values.back()};
}

double median(const std::vector<double>& values) {
    return summarize(values).median;
}

void print(const char* what, const Figures& f, const char* unit) {
    std::printf("  %-54s min %8.3f  median %8.3f  max %8.3f %s\n", what, f.min, f.median, f.max,
                unit);
}

// Whether the median of the runs meets an upper bound, and "within noise" when the bound lies
// within the spread between runs: then the runs fall on both sides of it, and another set of
// runs could well say the other.
std::string verdict(const Figures& f, double bound) {
    std::string said = f.median <= bound ? "met" : "missed";
    if (f.q1 <= bound && bound <= f.q3) {
        said += ", within noise";
    }
    return said;
}

// The ratio of two series measured in alternating runs: the runs' own ratios, run i of the one
// over run i of the other.
Figures ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> values;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        values.push_back(a[i] / b[i]);
    }
    return summarize(values);
}

void printRatio(const char* what, const Figures& r) {
    std::printf("  %-46s %5.2f  (the runs' middle half %.2f to %.2f)\n", what, r.median, r.q1,
                r.q3);
}

// A ratio with no target: whether the two can be told apart.
void printComparison(const char* what, const Figures& r) {
    const char* said = r.q1 <= 1.0 && 1.0 <= r.q3 ? "within noise of 1.00"
                       : r.median < 1.0           ? "the calculator faster"
                                                  : "the calculator slower";
    std::printf("  %-46s %5.2f  (the runs' middle half %.2f to %.2f): %s\n", what, r.median, r.q1,
                r.q3, said);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    QApplication qt(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath() + "/";
    try {
        // Start to the end of the first paint, the four programs in turn.
        struct Program {
            Child child;
            const char* what;
            std::vector<double> times;
        };
        Program programs[] = {
            {{dir + "calculator_first_paint", {}}, "calculator", {}},
            {{dir + "hand_built_first_paint", {}},
             "the same 32 controls by hand in Qt Widgets",
             {}},
            {{dir + "label_window_first_paint", {}}, "Qt 6 window with one label", {}},
            {{dir + "empty_window_first_paint", {}}, "empty Qt 6 window", {}},
        };
        for (const Program& program : programs) {
            startToPaint(program.child); // warm the file cache
        }
        for (int i = 0; i < kRuns; ++i) {
            for (Program& program : programs) {
                program.times.push_back(startToPaint(program.child));
            }
        }
        std::printf("Start to the end of the first paint (all children painted, backing store "
                    "flushed),\noffscreen, %d alternating runs each:\n",
                    kRuns);
        for (const Program& program : programs) {
            print(program.what, summarize(program.times), "ms");
        }
        std::printf("  ratios, the median of the runs' own:\n");
        const Figures toHandBuilt = ratios(programs[0].times, programs[1].times);
        printRatio("calculator / hand-built window", toHandBuilt);
        std::printf("  target: a ratio of at most 1.00: %s\n", verdict(toHandBuilt, 1.0).c_str());
        printRatio("calculator / window with one label",
                   ratios(programs[0].times, programs[2].times));
        printRatio("calculator / empty window", ratios(programs[0].times, programs[3].times));
        printRatio("hand-built window / empty window",
                   ratios(programs[1].times, programs[3].times));
        std::printf("\n");

        // The picks, in fresh calculators and fresh hand-built windows by turns, and the
        // calculator's memory.
        const Child calculator{dir + "calculator_picks", {}};
        const Child handBuilt{dir + "hand_built_first_paint", {"picks"}};
        const std::size_t entries = kalimo::Catalogue(kalimo::Famille::Surfaces).size() +
                                    kalimo::Catalogue(kalimo::Famille::Volumes).size();
        const std::size_t listPicks =
            entries - 2; // each family's first entry comes with its button
        struct Picks {
            std::vector<double> family[4];  // the four family picks, by run
            std::vector<double> list;       // every list pick of every run
            std::vector<double> listMedian; // the median list pick, by run
        };
        Picks calculatorPicks, handBuiltPicks;
        std::vector<double> memory[6]; // RssAnon, RssFile, VmHWM after start, then after all
        const auto pick = [&](const Child& child, Picks& picks) {
            const QList<QByteArray> lines = run(child, 3);
            const std::vector<double> family = numbers(child, lines, "family", 4);
            const std::vector<double> list = numbers(child, lines, "list", listPicks);
            for (std::size_t k = 0; k < 4; ++k) {
                picks.family[k].push_back(family[k]);
            }
            picks.list.insert(picks.list.end(), list.begin(), list.end());
            picks.listMedian.push_back(median(list));
            return lines;
        };
        run(calculator, 4); // warm the file cache
        run(handBuilt, 3);
        for (int i = 0; i < kRuns; ++i) {
            const QList<QByteArray> lines = pick(calculator, calculatorPicks);
            const std::vector<double> kib = numbers(calculator, lines, "memory", 6);
            for (std::size_t k = 0; k < 6; ++k) {
                memory[k].push_back(kib[k] / 1024);
            }
            pick(handBuilt, handBuiltPicks);
        }

        std::printf("Picks, each from its start to the end of the paint it causes, offscreen, %d "
                    "alternating runs\nof a fresh calculator and a fresh hand-built window making "
                    "the same picks:\n",
                    kRuns);
        const char* const familyPicks[] = {
            "first pick, \"&Surfaces planes\"",
            "first pick, \"&Volumes et surfaces non planes\"",
            "later pick, \"&Surfaces planes\" again",
            "later pick, \"&Volumes et surfaces non planes\" again",
        };
        constexpr double kFirstPick = 0.30; // ms
        for (std::size_t k = 0; k < 4; ++k) {
            const Figures calculatorFigures = summarize(calculatorPicks.family[k]);
            print(familyPicks[k], calculatorFigures, "ms");
            print("  the same in the hand-built window", summarize(handBuiltPicks.family[k]), "ms");
            printComparison("  calculator / hand-built window",
                            ratios(calculatorPicks.family[k], handBuiltPicks.family[k]));
            if (k < 2) {
                std::printf("  target: a first pick of at most %.2f ms: %s\n", kFirstPick,
                            verdict(calculatorFigures, kFirstPick).c_str());
            }
        }
        const std::string listWhat =
            "list pick, each of the other " + std::to_string(listPicks) + " entries";
        print(listWhat.c_str(), summarize(calculatorPicks.list), "ms");
        print("  the same in the hand-built window", summarize(handBuiltPicks.list), "ms");
        printComparison("  calculator / hand-built window (run medians)",
                        ratios(calculatorPicks.listMedian, handBuiltPicks.listMedian));
        std::printf("\n");

        std::printf("The calculator's memory, from /proc/self/status, %d runs:\n", kRuns);
        print("RssAnon (its own memory) after the first paint", summarize(memory[0]), "MiB");
        const std::string afterAll = "  after all " + std::to_string(entries) + " entries";
        print(afterAll.c_str(), summarize(memory[3]), "MiB");
        std::vector<double> growth;
        for (int i = 0; i < kRuns; ++i) {
            growth.push_back(memory[3][std::size_t(i)] - memory[0][std::size_t(i)]);
        }
        const Figures growthFigures = summarize(growth);
        const std::string growthWhat = "  growth over the " + std::to_string(entries) + " entries";
        print(growthWhat.c_str(), growthFigures, "MiB");
        constexpr double kGrowth = 1.50; // MiB
        std::printf("  target: a growth of at most %.2f MiB: %s\n", kGrowth,
                    verdict(growthFigures, kGrowth).c_str());
        print("RssFile (the files it maps) after the first paint", summarize(memory[1]), "MiB");
        print(afterAll.c_str(), summarize(memory[4]), "MiB");
        print("VmHWM (the peak of both) after the first paint", summarize(memory[2]), "MiB");
        print(afterAll.c_str(), summarize(memory[5]), "MiB");
        std::printf("\n");
    } catch (const ChildFailed& failure) {
        std::fflush(stdout);
        std::fprintf(stderr, "kalimo_bench: stopped, %s\n", failure.what());
        return 1;
    }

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
