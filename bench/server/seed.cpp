// zentharo-server-seed: fills a game server's database with players for the load test. The rows
// count for the current week (system clock), with scores spread over every board and rank tier.
#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>

#include "BoardStore.h"
#include "Clock.h"
#include "Week.h"

int main(int argc, char** argv) {
    using namespace zentharo::server;
    CLI::App app{"zentharo-server-seed: seed players into a game server database"};
    std::string db;
    std::int64_t players = 10000;
    app.add_option("--db", db, "SQLite file or postgresql://...")->required();
    app.add_option("--players", players, "number of players")->check(CLI::Range(1LL, 100000000LL));
    CLI11_PARSE(app, argc, argv);
    try {
        BoardStore::Opener opener;
        if (db.starts_with("postgresql://") || db.starts_with("postgres://")) {
#ifdef ZENTHARO_SERVER_POSTGRES
            opener = [db] { return OpenPostgres(db); };
#else
            std::cerr << "zentharo-server-seed: built without PostgreSQL\n";
            return 1;
#endif
        } else {
            opener = [db] { return OpenSqlite(db); };
        }
        BoardStore store(opener, 1);
        const auto start = std::chrono::steady_clock::now();
        store.Seed("seed-", players, WeekOf(SystemClock().NowSeconds()));
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "seeded " << players << " players in " << s << " s\n";
    } catch (const std::exception& e) {
        std::cerr << "zentharo-server-seed: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
