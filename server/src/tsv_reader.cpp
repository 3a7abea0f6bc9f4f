/*
 * Reads a tab-separated file into rows and checks that its header matches the expected column
 * names exactly, in the same order.
 */
#include "tsv_reader.h"

#include "text_util.h"

#include <fstream>
#include <stdexcept>

std::vector<TsvReader::Row> TsvReader::read(const std::string &path, const std::vector<std::string> &expectedColumns)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);

    std::vector<Row> rows;
    std::string line;
    int lineNumber = 0;
    bool headerSeen = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Removes the carriage return of CRLF line endings before the fields are compared.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines and comment lines are skipped, even before the header, but they are still
        // counted, so error messages name the real line.
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields = text::split(line, '\t');
        if (!headerSeen) {
            if (fields != expectedColumns)
                throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": unexpected column names");
            headerSeen = true;
            continue;
        }
        if (fields.size() != expectedColumns.size()) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": expected "
                                     + std::to_string(expectedColumns.size()) + " columns, found "
                                     + std::to_string(fields.size()));
        }
        rows.push_back(Row{lineNumber, std::move(fields)});
    }
    // A file that is empty or holds only comments is an error rather than an empty table.
    if (!headerSeen)
        throw std::runtime_error(path + ": no header line");
    return rows;
}
