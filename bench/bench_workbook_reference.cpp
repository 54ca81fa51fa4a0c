// Reference of bench_workbook: libxlsxwriter writes a list of cells into a new workbook.
// It runs as a process of its own, because QuaZip exports minizip's function names, which
// would take the place of the minizip functions that libxlsxwriter calls.
//
// Usage: bench_workbook_reference CELLS OUT ROUNDS. CELLS has one cell per line:
// row TAB column TAB s|n TAB value (1-based). Prints "median_ns N" for writing and saving.
#include <xlsxwriter.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {
struct Cell
{
    lxw_row_t row;
    lxw_col_t col;
    bool text;
    std::string value;
    double number;
};
} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    std::ifstream in(argv[1]);
    std::vector<Cell> cells;
    std::string line;
    while (std::getline(in, line)) {
        const size_t a = line.find('\t'), b = line.find('\t', a + 1), c = line.find('\t', b + 1);
        if (a == std::string::npos || b == std::string::npos || c == std::string::npos)
            continue;
        Cell cell;
        cell.row = lxw_row_t(std::stoul(line.substr(0, a)) - 1);
        cell.col = lxw_col_t(std::stoul(line.substr(a + 1, b - a - 1)) - 1);
        cell.text = line[b + 1] == 's';
        cell.value = line.substr(c + 1);
        cell.number = cell.text ? 0.0 : std::strtod(cell.value.c_str(), nullptr);
        cells.push_back(cell);
    }
    const int rounds = std::max(1, std::atoi(argv[3]));
    std::vector<long long> times;
    for (int r = 0; r <= rounds; ++r) { // round 0 warms up
        const auto t0 = std::chrono::steady_clock::now();
        lxw_workbook *wb = workbook_new(argv[2]);
        lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
        for (const Cell &c : cells) {
            if (c.text)
                worksheet_write_string(ws, c.row, c.col, c.value.c_str(), nullptr);
            else
                worksheet_write_number(ws, c.row, c.col, c.number, nullptr);
        }
        if (workbook_close(wb) != LXW_NO_ERROR)
            return 1;
        const auto t1 = std::chrono::steady_clock::now();
        if (r > 0)
            times.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("median_ns %lld\ncells %zu\n", times[times.size() / 2], cells.size());
    return 0;
}
