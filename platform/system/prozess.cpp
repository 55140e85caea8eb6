#include "platform/system/prozess.h"

#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"

#include <QApplication>
#include <QWidget>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// One packet on the bus, always this size. Anything that is not exactly such a packet with
// the suite's mark, version and a known kind is dropped.
// kArbeitet: sent by a receiver about every half second while its handler runs (a question to
// its user, say), so that the sender's limit counts only silence.
enum : std::uint32_t { kNachricht = 1, kQuittung = 2, kBereit = 3, kArbeitet = 4 };
#pragma pack(push, 1)
struct TPaket {
    char kennung[4] = {'K', 'V', 'N', 'B'};
    std::uint32_t version = 1;
    std::uint32_t art = 0;
    std::uint32_t nummer = 0; // a fixed message number, or 0 for a registered name
    char name[64] = {};       // the registered name, zero-terminated
    std::int64_t wParam = 0;
    std::int64_t lParam = 0;
    std::int64_t pid = 0;
};
#pragma pack(pop)
static_assert(sizeof(TPaket) == 104);

constexpr char kBereitVariable[] = "KV_BEREIT_MELDUNG";

bool PaketGueltig(const TPaket& p, std::uint32_t art) {
    return std::memcmp(p.kennung, "KVNB", 4) == 0 && p.version == 1 && p.art == art &&
           p.name[sizeof(p.name) - 1] == 0;
}

bool IstFesteNummer(UINT n) {
    return n == WM_KV_VERWALTUNG_NACH_VORN || n == WM_KV_BESCHREIBUNG_NEU ||
           n == WM_KV_SCHALLSCHUTZ;
}

std::map<std::string, UINT>& Registriert() {
    static std::map<std::string, UINT> m;
    return m;
}

std::string NameZuNummer(UINT n) {
    for (const auto& [name, nr] : Registriert()) {
        if (nr == n) {
            return name;
        }
    }
    return {};
}

// Sends a whole packet and waits until it is out.
bool PaketSchreiben(QLocalSocket& s, const TPaket& p) {
    if (s.write(reinterpret_cast<const char*>(&p), sizeof p) != qint64(sizeof p)) {
        return false;
    }
    while (s.bytesToWrite() > 0) {
        if (!s.waitForBytesWritten(1000)) {
            return false;
        }
    }
    return true;
}

class TBus;
TBus*& BusInstanz() {
    static TBus* b = nullptr;
    return b;
}

struct TEmpfaengerEintrag {
    int nummer;
    TBusEmpfaenger fn;
};
std::vector<TEmpfaengerEintrag>& Empfaenger() {
    static std::vector<TEmpfaengerEintrag> v;
    return v;
}

// Delivery inside this program: the top-level windows, then the other receivers.
LRESULT HierZustellen(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT ergebnis = 0;
    std::vector<QPointer<QWidget>> fenster;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            fenster.emplace_back(w);
        }
    }
    for (auto& w : fenster) {
        if (w.isNull()) {
            continue; // closed by an earlier handler
        }
        TWindow* t = TWindow::GetWindowPtr(w.data());
        if (t && !t->GetParent()) {
            ergebnis = t->SendMessage(msg, wParam, lParam);
        }
    }
    auto kopie = Empfaenger();
    for (const auto& e : kopie) {
        ergebnis = e.fn(msg, wParam, lParam);
    }
    return ergebnis;
}

class TBus {
public:
    bool Starten(const std::string& programm) {
        std::string ordner = BusVerzeichnis();
        if (ordner.empty()) {
            return false;
        }
        pfad_ = ordner + "/" + programm + "-" + std::to_string(::getpid()) + ".sock";
        QLocalServer::removeServer(QString::fromStdString(pfad_));
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        if (!server_.listen(QString::fromStdString(pfad_))) {
            return false;
        }
        QObject::connect(&server_, &QLocalServer::newConnection, [this] { EingangBedienen(); });
        waechter_.setInterval(500);
        QObject::connect(&waechter_, &QTimer::timeout, [this] { Wachen(); });
        waechter_.start();
        return true;
    }
    ~TBus() {
        waechter_.stop();
        server_.close();
        // The socket file goes with the program.
        ::unlink(pfad_.c_str());
        for (auto& v : verbindungen_) {
            if (v) {
                v->abort();
                delete v.data();
            }
        }
    }
    const std::string& Pfad() const { return pfad_; }

    // Takes new connections and handles every packet that has arrived. Also called while this
    // program waits for another one, so that two programs sending at once do not wait on each
    // other forever.
    void EingangBedienen(bool abfragen = false) {
        if (abfragen) {
            server_.waitForNewConnection(0);
        }
        while (server_.hasPendingConnections()) {
            QLocalSocket* s = server_.nextPendingConnection();
            std::erase_if(verbindungen_,
                          [](const QPointer<QLocalSocket>& p) { return p.isNull(); });
            if (verbindungen_.size() >= kHoechstVerbindungen) {
                // Too many connections open at once: the new one is dropped unread.
                s->abort();
                s->deleteLater();
                continue;
            }
            QPointer<QLocalSocket> zeiger(s);
            verbindungen_.push_back(zeiger);
            seit_[s] = std::chrono::steady_clock::now();
            QObject::connect(s, &QLocalSocket::readyRead, [this] { EingangBedienen(); });
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
        auto liste = verbindungen_;
        for (auto& s : liste) {
            if (!s || inArbeit_.count(s.data())) {
                continue;
            }
            if (abfragen && s->bytesAvailable() < qint64(sizeof(TPaket))) {
                s->waitForReadyRead(0);
            }
            if (s->bytesAvailable() < qint64(sizeof(TPaket))) {
                continue;
            }
            Bearbeiten(s);
        }
        std::erase_if(verbindungen_, [](const QPointer<QLocalSocket>& p) { return p.isNull(); });
    }

    // Connections that are open at most this long without a whole packet are dropped.
    static constexpr auto kHalbOffenFrist = std::chrono::seconds(5);
    static constexpr std::size_t kHoechstVerbindungen = 16;

private:
    // Every half second: drops connections that sent no whole packet in time, and tells the
    // senders of messages whose handlers still run that they are being handled.
    void Wachen() {
        const auto jetzt = std::chrono::steady_clock::now();
        auto liste = verbindungen_;
        for (auto& s : liste) {
            if (!s) {
                continue;
            }
            if (inArbeit_.count(s.data())) {
                TPaket a;
                a.art = kArbeitet;
                a.pid = ::getpid();
                s->write(reinterpret_cast<const char*>(&a), sizeof a);
                s->flush();
                continue;
            }
            auto it = seit_.find(s.data());
            if (it != seit_.end() && jetzt - it->second > kHalbOffenFrist) {
                s->abort();
                s->deleteLater();
            }
        }
        std::erase_if(verbindungen_, [](const QPointer<QLocalSocket>& p) { return p.isNull(); });
        std::erase_if(seit_, [this](const auto& e) {
            return std::none_of(
                verbindungen_.begin(), verbindungen_.end(),
                [&](const QPointer<QLocalSocket>& p) { return p.data() == e.first; });
        });
    }

    void Bearbeiten(QPointer<QLocalSocket> s) {
        TPaket p;
        s->read(reinterpret_cast<char*>(&p), sizeof p);
        UINT msg = 0;
        if (PaketGueltig(p, kNachricht)) {
            if (p.name[0] == 0 && IstFesteNummer(p.nummer)) {
                msg = p.nummer;
            } else if (p.nummer == 0 && p.name[0] != 0) {
                auto it = Registriert().find(p.name);
                msg = it != Registriert().end() ? it->second : 0;
            }
        }
        if (msg == 0) {
            s->abort(); // not ours: dropped unread
            return;
        }
        QLocalSocket* roh = s.data();
        inArbeit_.insert(roh);
        seit_.erase(roh);
        LRESULT r = HierZustellen(msg, WPARAM(p.wParam), LPARAM(p.lParam));
        // Also when the connection went during the handler: no stale entry stays.
        inArbeit_.erase(roh);
        if (s) {
            TPaket q;
            q.art = kQuittung;
            q.nummer = p.nummer;
            std::memcpy(q.name, p.name, sizeof q.name);
            q.lParam = r;
            q.pid = ::getpid();
            PaketSchreiben(*s, q);
            s->disconnectFromServer();
        }
    }

    QLocalServer server_;
    std::string pfad_;
    std::vector<QPointer<QLocalSocket>> verbindungen_;
    std::set<QLocalSocket*> inArbeit_;
    std::map<QLocalSocket*, std::chrono::steady_clock::time_point> seit_;
    QTimer waechter_;
};

// Delivers the packet to one other program and waits for its acknowledgement. A program
// that is gone, or ends before it answered, counts as handled. The wait is limited: a
// receiver that stays silent for `stille` milliseconds (stopped, or hung in its handler) is
// given up; one whose handler still runs tells so every half second.
TZustellErgebnis AnProgrammSenden(const std::string& pfad, const TPaket& p, int stille) {
    QLocalSocket s;
    s.connectToServer(QString::fromStdString(pfad));
    if (!s.waitForConnected(2000)) {
        if (s.error() == QLocalSocket::ConnectionRefusedError ||
            s.error() == QLocalSocket::ServerNotFoundError) {
            // The socket of a program that ended without closing it.
            std::error_code ec;
            fs::remove(pfad, ec);
            return {TZustellung::NichtErreichbar, 0};
        }
        return {TZustellung::KeineAntwort, 0};
    }
    if (!PaketSchreiben(s, p)) {
        return {TZustellung::KeineAntwort, 0};
    }
    auto letzte = std::chrono::steady_clock::now();
    for (;;) {
        while (s.bytesAvailable() >= qint64(sizeof p)) {
            TPaket a;
            s.read(reinterpret_cast<char*>(&a), sizeof a);
            if (PaketGueltig(a, kQuittung)) {
                return {TZustellung::Erledigt, LRESULT(a.lParam)};
            }
            if (PaketGueltig(a, kArbeitet)) {
                letzte = std::chrono::steady_clock::now();
            }
        }
        if (s.state() != QLocalSocket::ConnectedState) {
            return {TZustellung::Erledigt, 0}; // ended in its handler
        }
        if (std::chrono::steady_clock::now() - letzte > std::chrono::milliseconds(stille)) {
            s.abort();
            return {TZustellung::KeineAntwort, 0};
        }
        s.waitForReadyRead(25);
        if (TBus* b = BusInstanz()) {
            b->EingangBedienen(true);
        }
    }
}

TPaket NachrichtenPaket(UINT msg, WPARAM wParam, LPARAM lParam, bool* gueltig) {
    TPaket p;
    p.art = kNachricht;
    p.wParam = std::int64_t(wParam);
    p.lParam = std::int64_t(lParam);
    p.pid = ::getpid();
    *gueltig = true;
    if (IstFesteNummer(msg)) {
        p.nummer = msg;
    } else if (std::string name = NameZuNummer(msg); !name.empty()) {
        std::memcpy(p.name, name.data(), name.size());
    } else {
        *gueltig = false;
    }
    return p;
}

} // namespace

std::string BusVerzeichnis() {
    return LaufzeitVerzeichnis();
}

void BusDateiEntfernen() {
    if (TBus* b = BusInstanz(); b && !b->Pfad().empty()) {
        ::unlink(b->Pfad().c_str());
    }
}

bool BusStarten(const char* programm) {
    if (BusInstanz()) {
        return true;
    }
    auto* b = new TBus;
    if (!b->Starten(programm && *programm ? programm : "programm")) {
        delete b;
        return false;
    }
    BusInstanz() = b;
    return true;
}

void BusBeenden() {
    delete BusInstanz();
    BusInstanz() = nullptr;
}

int BusEmpfaengerHinzufuegen(TBusEmpfaenger empfaenger) {
    static int naechste = 1;
    Empfaenger().push_back({naechste, std::move(empfaenger)});
    return naechste++;
}

void BusEmpfaengerEntfernen(int nummer) {
    std::erase_if(Empfaenger(),
                  [nummer](const TEmpfaengerEintrag& e) { return e.nummer == nummer; });
}

UINT RegisterWindowMessage(const char* name) {
    if (!name || !*name || std::strlen(name) >= sizeof(TPaket::name)) {
        return 0;
    }
    auto& m = Registriert();
    auto it = m.find(name);
    if (it != m.end()) {
        return it->second;
    }
    UINT n = 0xC000 + UINT(m.size());
    m.emplace(name, n);
    return n;
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd != HWND_BROADCAST) {
        TWindow* w = TWindow::GetWindowPtr(hwnd);
        return w ? w->SendMessage(msg, wParam, lParam) : 0;
    }
    LRESULT r = HierZustellen(msg, wParam, lParam);
    bool gueltig = false;
    const TPaket p = NachrichtenPaket(msg, wParam, lParam, &gueltig);
    if (!gueltig) {
        return r;
    }
    std::string ordner = BusVerzeichnis();
    if (ordner.empty()) {
        return r;
    }
    std::string eigener = BusInstanz() ? BusInstanz()->Pfad() : std::string();
    std::vector<std::string> ziele;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(ordner, ec)) {
        std::string n = e.path().filename().string();
        if (e.path().extension() == ".sock" && n.rfind("bereit-", 0) != 0 &&
            e.path().string() != eigener) {
            ziele.push_back(e.path().string());
        }
    }
    for (const auto& z : ziele) {
        AnProgrammSenden(z, p, kBusStilleFrist);
    }
    return r;
}

TZustellErgebnis AnProzessSenden(long pid, UINT msg, WPARAM wParam, LPARAM lParam, int stille) {
    bool gueltig = false;
    const TPaket p = NachrichtenPaket(msg, wParam, lParam, &gueltig);
    const std::string ordner = BusVerzeichnis();
    if (!gueltig || ordner.empty() || pid <= 0) {
        return {TZustellung::NichtErreichbar, 0};
    }
    // The program's socket is named "<program>-<pid>.sock".
    const std::string ende = "-" + std::to_string(pid) + ".sock";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(ordner, ec)) {
        const std::string n = e.path().filename().string();
        if (n.rfind("bereit-", 0) != 0 && n.size() > ende.size() &&
            n.compare(n.size() - ende.size(), ende.size(), ende) == 0) {
            return AnProgrammSenden(e.path().string(), p, stille);
        }
    }
    return {TZustellung::NichtErreichbar, 0};
}

// ---------------------------------------------------------------------------------------
// Processes

// What the reaper of one child found. Shared between the child's object and its reaper, so
// that a child whose object is gone is reaped all the same and never stays a zombie.
struct TKindZustand {
    std::mutex m;
    std::condition_variable cv;
    bool beendet = false;
    int status = 0;
};

// Every started child gets a thread that waits for its end and reaps it at once.
void ReaperStarten(pid_t pid, std::shared_ptr<TKindZustand> zustand) {
    std::thread([pid, zustand] {
        int st = 0;
        pid_t r;
        do {
            r = ::waitpid(pid, &st, 0);
        } while (r < 0 && errno == EINTR);
        {
            std::lock_guard<std::mutex> l(zustand->m);
            zustand->beendet = true;
            zustand->status = r == pid ? st : 0; // reaped elsewhere: it is gone
        }
        zustand->cv.notify_all();
    }).detach();
}

struct TProzess::Impl {
    pid_t pid = -1;
    std::shared_ptr<TKindZustand> zustand = std::make_shared<TKindZustand>();
    bool bereit = false;
    std::unique_ptr<QLocalServer> bereitServer;
    std::string bereitPfad;

    bool Beendet() {
        std::lock_guard<std::mutex> l(zustand->m);
        return zustand->beendet;
    }
    int Status() {
        std::lock_guard<std::mutex> l(zustand->m);
        return zustand->status;
    }
    // Waits for the end; millisekunden < 0: no limit. True when the child has ended.
    bool Warten(int millisekunden) {
        std::unique_lock<std::mutex> l(zustand->m);
        if (millisekunden < 0) {
            zustand->cv.wait(l, [this] { return zustand->beendet; });
            return true;
        }
        return zustand->cv.wait_for(l, std::chrono::milliseconds(millisekunden),
                                    [this] { return zustand->beendet; });
    }
    ~Impl() {
        if (!bereitPfad.empty()) {
            bereitServer.reset();
            std::error_code ec;
            fs::remove(bereitPfad, ec);
        }
    }
};

TProzess::TProzess() : impl_(std::make_unique<Impl>()) {}
TProzess::~TProzess() = default;

bool TProzess::Starten(const std::string& programm, const std::vector<std::string>& argumente) {
    if (impl_->pid > 0 || programm.empty()) {
        return false;
    }
    // The child announces its readiness on a socket of its own start.
    static std::atomic<int> zaehler{0};
    std::string ordner = BusVerzeichnis();
    if (!ordner.empty()) {
        impl_->bereitPfad = ordner + "/bereit-" + std::to_string(::getpid()) + "-" +
                            std::to_string(++zaehler) + ".sock";
        impl_->bereitServer = std::make_unique<QLocalServer>();
        impl_->bereitServer->setSocketOptions(QLocalServer::UserAccessOption);
        QLocalServer::removeServer(QString::fromStdString(impl_->bereitPfad));
        if (!impl_->bereitServer->listen(QString::fromStdString(impl_->bereitPfad))) {
            impl_->bereitServer.reset();
            impl_->bereitPfad.clear();
        }
    }
    std::vector<std::string> args;
    args.push_back(programm);
    for (const auto& a : argumente) {
        args.push_back(a);
    }
    std::vector<std::string> env;
    std::string variable = std::string(kBereitVariable) + "=";
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, variable.c_str(), variable.size()) != 0) {
            env.emplace_back(*e);
        }
    }
    if (!impl_->bereitPfad.empty()) {
        env.push_back(variable + impl_->bereitPfad);
    }
    std::vector<char*> a, u;
    for (auto& s : args) {
        a.push_back(s.data());
    }
    a.push_back(nullptr);
    for (auto& s : env) {
        u.push_back(s.data());
    }
    u.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // No handles of this program go to the child.
    posix_spawn_file_actions_addclosefrom_np(&aktionen, 3);
    pid_t pid = -1;
    int r = args[0].find('/') != std::string::npos
                ? posix_spawn(&pid, args[0].c_str(), &aktionen, nullptr, a.data(), u.data())
                : posix_spawnp(&pid, args[0].c_str(), &aktionen, nullptr, a.data(), u.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (r != 0) {
        return false;
    }
    impl_->pid = pid;
    ReaperStarten(pid, impl_->zustand);
    return true;
}

bool TProzess::Laeuft() {
    return impl_->pid > 0 && !impl_->Beendet();
}

DWORD TProzess::ExitCode() {
    if (Laeuft()) {
        return STILL_ACTIVE;
    }
    if (impl_->pid <= 0) {
        return 0;
    }
    const int status = impl_->Status();
    return WIFEXITED(status) ? DWORD(WEXITSTATUS(status)) : 1;
}

long TProzess::Pid() const {
    return impl_->pid;
}

bool TProzess::WartenBisBereit(int millisekunden) {
    if (impl_->bereit) {
        return Laeuft();
    }
    if (impl_->pid <= 0 || !impl_->bereitServer) {
        return false;
    }
    int gewartet = 0;
    for (;;) {
        bool tot = !Laeuft();
        // A child that announced itself and then ended at once still was ready.
        impl_->bereitServer->waitForNewConnection(tot ? 0 : 20);
        while (QLocalSocket* s = impl_->bereitServer->nextPendingConnection()) {
            std::unique_ptr<QLocalSocket> sock(s);
            while (sock->bytesAvailable() < qint64(sizeof(TPaket)) &&
                   sock->state() == QLocalSocket::ConnectedState && sock->waitForReadyRead(1000)) {
            }
            TPaket p;
            if (sock->read(reinterpret_cast<char*>(&p), sizeof p) == qint64(sizeof p) &&
                PaketGueltig(p, kBereit) && p.pid == impl_->pid) {
                impl_->bereit = true;
            }
        }
        if (impl_->bereit) {
            return true;
        }
        if (tot) {
            return false;
        }
        // The child may broadcast to this program before it is ready (and wait for the
        // answer): take such messages meanwhile, so that neither waits for the other forever.
        if (TBus* b = BusInstanz()) {
            b->EingangBedienen(true);
        }
        gewartet += 20;
        if (millisekunden >= 0 && gewartet >= millisekunden) {
            return false;
        }
    }
}

bool TProzess::WartenBisEnde(int millisekunden) {
    if (impl_->pid <= 0) {
        return true;
    }
    return impl_->Warten(millisekunden);
}

void ProzessBereitMelden() {
    const char* pfad = std::getenv(kBereitVariable);
    if (!pfad || !*pfad) {
        return;
    }
    std::string ziel = pfad;
    ::unsetenv(kBereitVariable);
    QLocalSocket s;
    s.connectToServer(QString::fromStdString(ziel));
    if (!s.waitForConnected(2000)) {
        return;
    }
    TPaket p;
    p.art = kBereit;
    p.pid = ::getpid();
    PaketSchreiben(s, p);
    s.disconnectFromServer();
}
