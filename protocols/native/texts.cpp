// The native judges' texts: Russian in code page 866.
#include "protocols/native/texts.h"

#include "checklib/cp866_text.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr auto MissingFile = cp866("Отсутствует файл ");
constexpr auto OpenFailed = cp866("Ошибка открытия файла ");
constexpr auto ReadPastEnd = cp866("Чтение после конца файла");
constexpr auto ReadFailed = cp866("Ошибка чтения файла");
constexpr auto TokenTooLong = cp866("Слишком длинная строка во входном файле");
constexpr auto RealAtEnd = cp866("Неожиданный конец файла, ожидалось вещественное число");
constexpr auto InsteadOf = cp866("Вместо \"");
constexpr auto RealExpected = cp866("\" ожидалось вещественное число");
constexpr auto IntegerAtEnd = cp866("Неожиданный конец файла, ожидалось целое число");
constexpr auto IntegerExpected = cp866("\" ожидалось целое число");
constexpr auto NumberOutOfRange = cp866("Число ");
constexpr auto RangeFrom = cp866(" вне промежутка от ");
constexpr auto RangeTo = cp866(" до ");
constexpr auto LineAtEnd = cp866("Неожиданный конец файла, ожидалась строка");
constexpr auto InvalidPoints = cp866("Неверное число баллов ");
constexpr auto TooLongInInput = cp866("Слишком длинная строка во входном файле");
constexpr auto TooLongInOutput = cp866("Слишком длинная строка в выходном файле");
constexpr auto TooLongInAnswer = cp866("Слишком длинная строка в файле ответа");
constexpr auto TooManyArguments = cp866("Нет места для параметров: ");
constexpr auto NoVerdict = cp866("Не вынесен вердикт");
constexpr auto ExtraOutput = cp866("Лишняя информация в выходном файле");
constexpr auto InvalidCode = cp866("Неверный код результата проверки");

}  // namespace

constinit const LibraryTexts checklib::internal::russianTexts{
    MissingFile,  OpenFailed,      ReadPastEnd, ReadFailed, TokenTooLong, RealAtEnd, InsteadOf, RealExpected,
    IntegerAtEnd, IntegerExpected, {NumberOutOfRange, RangeFrom, RangeTo},  LineAtEnd, InvalidPoints,
    {TooLongInInput, TooLongInOutput, TooLongInAnswer}, TooManyArguments, NoVerdict,
    ExtraOutput,  InvalidCode,     false, false,
};

}  // namespace checklib
