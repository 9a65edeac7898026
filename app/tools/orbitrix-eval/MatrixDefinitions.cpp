/*
 * Fills one of the model's named matrices from rows of token arrays. The name, the JSON, the size
 * and the evenness of the rows are all checked before the matrix is reset, so a refused definition
 * leaves the earlier entries in place. After the reset each place gets an expression built from
 * its own tokens.
 */
#include "MatrixDefinitions.h"

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/MatrixModel.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Platform/Foundation/NSArray.h"
#include "TokenLine.h"

namespace MatrixDefinitions {

std::string define(Model& model, std::string_view definition) {
  const size_t equals = definition.find('=');
  if (equals == std::string_view::npos) return "expected NAME=ROWS-JSON";
  auto matrices = model.matrices();
  auto matrix = matrices ? matrices->matrixWithName(std::string(definition.substr(0, equals))) : nullptr;
  if (!matrix) return "the name must be one of A, B, C, D, F, G, H, I, J, K";
  const auto parsed = TokenLine::parseRows(std::string(definition.substr(equals + 1)));
  if (!parsed.error.empty()) return parsed.error;
  // The sizes the matrix screens allow, no more.
  const size_t rows = parsed.rows.size(), columns = rows ? parsed.rows.front().size() : 0;
  // With no rows there is no front row to measure, so columns was taken as 0 and [] is refused
  // here.
  if (rows < 1 || rows > static_cast<size_t>(MatrixModel::maxMatrixRows()) || columns < 1 ||
      columns > static_cast<size_t>(MatrixModel::maxMatrixColumns())) {
    return "a named matrix has 1 to 5 rows and 1 to 5 columns";
  }
  for (const auto& row : parsed.rows) {
    // The first row sets the width: rows of 2 and 1 entries are refused. The filling loop relies
    // on this when it indexes each row up to columns.
    if (row.size() != columns) return "every row must have the same number of entries";
  }
  matrix->resetWithNRowsNColumns(static_cast<int32_t>(rows), static_cast<int32_t>(columns));
  for (size_t i = 0; i < rows; ++i) {
    for (size_t j = 0; j < columns; ++j) {
      auto tokens = NSMutableArray::array();
      for (const auto& text : parsed.rows[i][j]) tokens->addObject(Token::tokenWithString(text));
      matrix->setEntryAtRowColumn(alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens),
                                  static_cast<int32_t>(i), static_cast<int32_t>(j));
    }
  }
  return "";
}

}  // namespace MatrixDefinitions
