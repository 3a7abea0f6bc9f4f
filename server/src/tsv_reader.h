#pragma once

#include <string>
#include <vector>

// Reads the server's tab-separated data files: one record per line, '#' starts
// a comment line, the first non-comment line names the columns.
class TsvReader
{
public:
    struct Row
    {
        int lineNumber = 0;
        std::vector<std::string> fields;
    };

    // Throws std::runtime_error naming the file and line when the file cannot
    // be read or a row has the wrong number of columns.
    static std::vector<Row> read(const std::string &path, const std::vector<std::string> &expectedColumns);
};
