/*
 * Runs the restore loading in a child process that is this same executable started again. At
 * start-up, inditas recognises the child by the mark and exactly ten arguments and runs gyermek;
 * any other run only enables futtatas. futtatas puts the Feladat fields into argv, forks, and the
 * child re-executes /proc/self/exe with the pipe's write end on descriptor 3. The child writes one
 * percent number per line, and on failure "HIBA\n" followed by the message. The parent reads these
 * in an event loop until end of file, then reaps the child and turns the outcome into an
 * exception.
 */
#include "shell/BetoltoFolyamat.h"

#include "platform/db/Error.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <exception>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace shell {

namespace {

constexpr auto kJel = "--muhely-betolto";
// gyermek reads argv[2]..argv[9] in the same order in which futtatas builds `args`.
constexpr int kArgumentumok = 10; // the program, the mark and the eight fields of the task
// The child's end of the pipe that carries its progress and its message.
constexpr int kCsatorna = 3;
constexpr auto kHibaJel = "HIBA\n";

// This is set only by inditas in a non-child run; futtatas refuses to fork while it is false.
bool g_indithato = false;

// Partial writes are continued and EINTR is retried. On any other error, or a zero-length write,
// the rest is dropped silently.
void iras(const QByteArray& szoveg)
{
    qsizetype kesz = 0;
    while (kesz < szoveg.size()) {
        const ssize_t n =
            ::write(kCsatorna, szoveg.constData() + kesz, size_t(szoveg.size() - kesz));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        kesz += n;
    }
}

int gyermek(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ElkulonitettBetoltes::Feladat f;
    f.szkript = QFile::decodeName(argv[2]);
    f.mappa = QFile::decodeName(argv[3]);
    f.kimenet = QFile::decodeName(argv[4]);
    f.adatbazis = QString::fromUtf8(argv[5]);
    f.karakterkeszlet = QString::fromUtf8(argv[6]);
    f.rendezes = QString::fromUtf8(argv[7]);
    // Text that does not parse as a number becomes 0.
    f.lemezKorlat = QByteArray(argv[8]).toLongLong();
    f.utasitasIdo = QByteArray(argv[9]).toDouble();
    try {
        ElkulonitettBetoltes::futtatas(f, [](int szazalek) {
            iras(QByteArray::number(szazalek) + '\n');
        });
    } catch (const std::exception& x) {
        // No newline follows the message; the parent takes everything after the mark up to end of
        // file.
        iras(QByteArray(kHibaJel) + x.what());
        return 1;
    }
    return 0;
}

// Between fork and exec only async-signal-safe calls.
[[noreturn]] void gyermekInditasa(pid_t szulo, int iro, int legnagyobbFd, char* const* argv)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, the parent-death signal will never come, so the
    // child exits instead.
    if (::getppid() != szulo)
        ::_exit(127);
    // dup2 onto the same descriptor would keep O_CLOEXEC, so the flag is cleared directly. A
    // descriptor made by dup2 to a different number has no close-on-exec flag.
    if (iro == kCsatorna)
        ::fcntl(kCsatorna, F_SETFD, 0);
    else if (::dup2(iro, kCsatorna) < 0)
        ::_exit(127);
    // Nothing of the program's open files (the live data folder among them) goes over.
    if (::close_range(kCsatorna + 1, ~0U, 0) != 0) {
        // This fallback is used when close_range fails. Its bound was computed before the fork,
        // because calls between fork and exec must stay async-signal-safe.
        for (int fd = kCsatorna + 1; fd < legnagyobbFd; ++fd)
            ::close(fd);
    }
    ::execv("/proc/self/exe", argv);
    ::_exit(127);
}

} // namespace

std::optional<int> BetoltoFolyamat::inditas(int argc, char** argv)
{
    // argc is checked first, so argv[1] exists when strcmp reads it.
    if (argc == kArgumentumok && std::strcmp(argv[1], kJel) == 0)
        return gyermek(argc, argv);
    g_indithato = true;
    return std::nullopt;
}

void BetoltoFolyamat::futtatas(const ElkulonitettBetoltes::Feladat& f, const Haladas& haladas,
                               const Megszakitas* megszakitas)
{
    if (!g_indithato)
        throw platform::db::Error(
            QStringLiteral("A visszatöltés külön folyamata ebből a programból nem indítható."));
    std::vector<QByteArray> args = {"muhely",
                                    kJel,
                                    QFile::encodeName(f.szkript),
                                    QFile::encodeName(f.mappa),
                                    QFile::encodeName(f.kimenet),
                                    f.adatbazis.toUtf8(),
                                    f.karakterkeszlet.toUtf8(),
                                    f.rendezes.toUtf8(),
                                    QByteArray::number(f.lemezKorlat),
                                    QByteArray::number(f.utasitasIdo)};
    // The pointers refer to buffers inside `args`, which stay alive through the fork and the exec.
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    rlimit korlat{};
    // This is the soft descriptor limit, capped at 65536, or 1024 when getrlimit fails.
    const int legnagyobbFd = ::getrlimit(RLIMIT_NOFILE, &korlat) == 0
                                 ? int(qMin<rlim_t>(korlat.rlim_cur, 65536))
                                 : 1024;
    int cso[2];
    // O_CLOEXEC keeps both ends out of any other exec; the child's write end survives only through
    // descriptor 3.
    if (::pipe2(cso, O_CLOEXEC) != 0)
        throw platform::db::Error(QStringLiteral("A visszatöltés külön folyamata nem indítható."));
    const pid_t szulo = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
        gyermekInditasa(szulo, cso[1], legnagyobbFd, argv.data());
    ::close(cso[1]);
    if (pid < 0) {
        ::close(cso[0]);
        throw platform::db::Error(QStringLiteral("A visszatöltés külön folyamata nem indítható."));
    }

    // Progress lines, then possibly the message after kHibaJel, until the child ends. The wait
    // is an event loop: the windows repaint and the user can ask to stop.
    QByteArray beerkezett;
    qsizetype hiba = -1;
    bool megszakitva = false;
    QEventLoop hurok;
    QSocketNotifier figyelo(cso[0], QSocketNotifier::Read);
    QObject::connect(&figyelo, &QSocketNotifier::activated, &hurok, [&] {
        char puffer[4096];
        const ssize_t n = ::read(cso[0], puffer, sizeof puffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        // A zero read means end of file: the child has exited or closed descriptor 3.
        if (n <= 0) {
            figyelo.setEnabled(false);
            hurok.quit();
            return;
        }
        beerkezett.append(puffer, n);
        // Once the mark has been seen, everything else read is part of the message.
        if (hiba >= 0)
            return;
        // For example, "35\n70\nHIBA\nx" reports 35 and 70 and keeps "HIBA\nx", with hiba reset to
        // 0. For "35\n7", it reports 35 and keeps "7" for the next read.
        hiba = beerkezett.indexOf(kHibaJel);
        const qsizetype sorokVege = hiba >= 0 ? hiba : beerkezett.lastIndexOf('\n') + 1;
        const QByteArray sorok = beerkezett.left(sorokVege);
        beerkezett.remove(0, sorokVege);
        if (hiba >= 0)
            hiba = 0;
        // split leaves an empty last element after the final newline, and it is skipped.
        for (const QByteArray& sor : sorok.split('\n')) {
            if (!sor.isEmpty() && haladas)
                haladas(sor.toInt());
        }
    });
    const auto leallitas = [&] {
        megszakitva = true;
        figyelo.setEnabled(false);
        ::kill(pid, SIGKILL);
        hurok.quit();
    };
    if (megszakitas)
        QObject::connect(megszakitas, &Megszakitas::kertek, &hurok, leallitas);
    // A stop asked before the loop kills the child at once; the event loop is never entered.
    if (megszakitas && megszakitas->kerve())
        leallitas();
    else
        hurok.exec(QEventLoop::AllEvents);
    ::close(cso[0]);
    int allapot = 0;
    // waitpid reaps the child even after SIGKILL and retries on EINTR.
    while (::waitpid(pid, &allapot, 0) < 0) {
        if (errno != EINTR)
            break;
    }
    // The checks run in a fixed order: the user's stop first, then the child's own message, then
    // the exit status.
    if (megszakitva)
        throw Megszakitva();
    if (hiba >= 0)
        throw platform::db::Error(
            QString::fromUtf8(beerkezett.mid(qsizetype(std::strlen(kHibaJel)))));
    if (!WIFEXITED(allapot) || WEXITSTATUS(allapot) != 0)
        throw platform::db::Error(
            QStringLiteral("A visszatöltés külön folyamata váratlanul leállt."));
}

} // namespace shell
