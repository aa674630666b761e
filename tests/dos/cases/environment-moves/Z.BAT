@echo off
RUK Z "%1" /V%2
